#pragma once
// The diving rope: a vertical strip from the boat's block node down to the diver's hands, kept
// stretched between them every frame as the sea scrolls and the diver lifts.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Sprite;
class Transform;

class RopeLine : public Component {
 public:
  Transform* top = nullptr;  // scene: the block node on the boat
  Vec2 hand_offset{22, 75};  // from the diver's origin
  Sprite* sprite = nullptr;

  void Awake() override;
  void LateUpdate() override;  // stretches from the block to the hands
};

}  // namespace tolm
