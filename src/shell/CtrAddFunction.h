#pragma once
// Lets a control show or hide this object ("Show", "Hide").
#include "platform/core/Component.h"

namespace tolm {

class CtrAddFunction : public Component {
 public:
  void Awake() override;
  void Show();
  void Hide();
};

}  // namespace tolm
