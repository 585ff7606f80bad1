#pragma once
// A straight, fast harpoon: faces the aim point and flies to it at 1000 units per second, then
// stays there. Removed after 8 s.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Ball_1 : public Component {
 public:
  Vec3 target_t_v;

  void Start() override;       // takes the aim point, turns to it, schedules the removal
  void LateUpdate() override;  // moves towards the aim point
};

}  // namespace tolm
