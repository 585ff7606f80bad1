#pragma once
// An ambient object (seaweed, bubble, streak line) rising with the speed class of the moment it
// was made: slow at a step, racing during a fast descent. Gone above height 1568.
#include "platform/core/Component.h"

namespace tolm {

class uprising : public Component {
 public:
  uprising();
  float sp = 0;  // units per second

  void Awake() override;       // takes the speed of GameVar.speed_level; answers the speed messages
  void LateUpdate() override;  // rises
};

}  // namespace tolm
