#pragma once
// The surface waves: two pairs of crests start their "dung" clip half a second apart.
#include "platform/core/Component.h"

namespace tolm {

class SpriteAnimator;

class Pado : public Component {
 public:
  SpriteAnimator* pado_ani_1 = nullptr;  // scene
  SpriteAnimator* pado_ani_2 = nullptr;
  SpriteAnimator* pado_ani_3 = nullptr;
  SpriteAnimator* pado_ani_4 = nullptr;

  void Start() override;  // starts the crests, in two pairs

 private:
  Routine Waves();
};

}  // namespace tolm
