#pragma once
// Removes its object 2.5 s after it starts (a money sparkle).
#include "platform/core/Component.h"

namespace tolm {

class CtrMoney : public Component {
 public:
  void Start() override;
};

}  // namespace tolm
