#pragma once
// The boss bobs 20 units up and down around where it started, at 70 units per second.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class BossBounce : public Component {
 public:
  float up_y = 0, down_y = 0;
  Vec3 me_pos;
  Transform* t = nullptr;
  int32_t d = 1;

  void Start() override;       // the band: 20 above and below where it starts
  void LateUpdate() override;  // bobs
};

}  // namespace tolm
