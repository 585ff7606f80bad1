#pragma once
// A piercing harpoon: faces the aim point and flies through it at 850 units per second.
// Removed after 5 s.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Ball_2 : public Component {
 public:
  Vec3 target_t_v;
  Vec3 shoot_v;  // unit direction of flight; zero when fired from the aim point itself

  void Start() override;       // takes the aim point, turns to it, schedules the removal
  void LateUpdate() override;  // flies on along shoot_v
};

}  // namespace tolm
