#pragma once
// An ambient object falling past the diver during the delay of a deep ascent: streak lines fast,
// seaweed and bubbles slower. Gone below height -1200.
#include "platform/core/Component.h"

namespace tolm {

class downrising_line : public Component {
 public:
  float sp = 0;  // units per second

  void Awake() override;       // 8000 for "line_down(Clone)", else 2000
  void LateUpdate() override;  // falls
};

}  // namespace tolm
