#pragma once
// The boat: its picture by kind, the rope's block node, and the fishing rods of better boats
// (with their floats).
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
  Transform* t = nullptr;
  GameObject* Rod_1 = nullptr;  // scene
  GameObject* Rod_2 = nullptr;
  Transform* rod_1_block_t = nullptr;
  Transform* rod_2_block_t = nullptr;
  GameObject* jji_1 = nullptr;  // scene: the float of each rod, shown with it
  GameObject* jji_2 = nullptr;
  Vec3 temp, temp_1, temp_2;

  void Awake() override;  // finds "img" and "img/block_line"
  void Start() override;  // SetSheep
  // Picture, block-node placement and rods for GameVar.sheep_sort.
  void SetSheep();

 private:
  void FitPicture();
};

}  // namespace tolm
