#pragma once
// The boat: its picture by kind, the rope's block node, and the fishing rods of better boats.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class GameObject;
class Sprite;
class Transform;

class SheepManager : public Component {
 public:
  Transform* block_line_t = nullptr;  // child "img/block_line"
  Sprite* sheep_sprite = nullptr;     // sprite of child "img"
  GameObject* Rod_1 = nullptr;        // scene
  GameObject* Rod_2 = nullptr;
  Transform* rod_1_block_t = nullptr;
  Transform* rod_2_block_t = nullptr;
  Vec3 temp;

  void Awake() override;
  void Start() override;
  void SetSheep();
};

}  // namespace tolm
