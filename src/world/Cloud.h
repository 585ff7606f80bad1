#pragma once
// A cloud drifting left at 20 units per second; past x -517 it comes back in at x 341.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Cloud : public Component {
 public:
  Vec3 temp;
  Transform* t = nullptr;

  void Awake() override;
  void LateUpdate() override;  // drifts and wraps
};

}  // namespace tolm
