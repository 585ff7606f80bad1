#pragma once
// A speech bubble that hides itself 4 s after it is shown.
#include "platform/core/Component.h"

namespace tolm {

class CtrTalkBox : public Component {
 public:
  void OnEnable() override;

 private:
  Routine HideLater();
};

}  // namespace tolm
