#pragma once
// A killed or caught fish on its way to the boat: it shrinks and flies to the boat's drop point,
// where it vanishes. Present but switched off on every fish until then.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class FishCommon : public Component {
 public:
  Vec3 target_t_v;
  float distance = 0;
  float s_x = 1, s_y = 1;

  void OnEnable() override;    // takes the drop point GameVar.sheep_pos
  void LateUpdate() override;  // shrink and fly
};

}  // namespace tolm
