#pragma once
// The coupon popup's own part: each time it is shown the field is emptied and its hint written
// in the display language; its erase button and the Enter key act on the field (Enter checks the
// coupon like the OK button).
#include "platform/core/Component.h"

namespace tolm {

class TextField;
class UIManager;

class CouponEntry : public Component {
 public:
  TextField* field = nullptr;  // scene
  UIManager* aUIManager = nullptr;

  void Awake() override;     // answers "Erase"; Enter on the field checks the coupon
  void OnEnable() override;  // empties the field, writes its hint
};

}  // namespace tolm
