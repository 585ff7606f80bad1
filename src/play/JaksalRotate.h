#pragma once
// Spins its object about the view axis at 500 degrees per second.
#include "platform/core/Component.h"

namespace tolm {

class JaksalRotate : public Component {
 public:
  float angle = 0;  // degrees

  void LateUpdate() override;
};

}  // namespace tolm
