#pragma once
// Spins its object about the view axis at 50 degrees per second.
#include "platform/core/Component.h"

namespace tolm {

class Ratate : public Component {
 public:
  float angle = 0;  // degrees
  Transform* t = nullptr;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace tolm
