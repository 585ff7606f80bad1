#pragma once
// A balloon that hides itself 10 s after each showing.
#include "platform/core/Component.h"

namespace tolm {

class Fan_1_Baloon : public Component {
 public:
  void OnEnable() override;  // hides the object 10 s later

 private:
  Routine HideLater();
};

}  // namespace tolm
