#pragma once
// A lobbed harpoon: it moves across to the aim point at `speed` and rises along a parabola of
// `arcHeight` above the straight line, turned to its motion. Removed after 8 s.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Ball : public Component {
 public:
  float speed = 10;
  float arcHeight = 1;
  Vec3 startPos;
  Vec3 nextPos;

  void Start() override;   // takes the aim point and schedules the removal
  void Update() override;  // one step of the lob

 private:
  Vec2 target_;
};

}  // namespace tolm
