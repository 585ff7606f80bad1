#pragma once
// The diver's upper body with the harpoon gun: picks the nearest fish as target, turns to it,
// publishes the aim point, plays the shoot clip, shows the held harpoon and the tank.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class GameObject;
class Sprite;
class SpriteAnimator;
class Transform;
class charac;

class char_img : public Component {
 public:
  char_img();

  charac* aCharac = nullptr;
  ObjectRef fish_t;                      // the current target fish
  SpriteAnimator* char_animator = nullptr;
  GameObject* JaksalObj = nullptr;       // child "jaksal"
  Sprite* o2tank_sprite = nullptr;       // sprite of "airtong/img"
  Transform* no_where_pos_t = nullptr;   // scene: empty-water aim point
  float distance_far = 10000;
  float distance_close = 0;
  int32_t target_index = 1000;

  void Start() override;
  void LateUpdate() override;  // the targeting step

  void SetTargetFishPos();
  void SetTargetNoWherePos();
  void ShootAni();
  void ShootEndEvent();
  void ShowJaksal(bool show);
  void SetGrapJaksal();
  void SetO2Tank();
  void StopTargeting();
  void KillTargeting();
  void MoveToSheep();
  void RunAwayTargeting();
  std::string getFishTarget() const;

 private:
  void CheckFish();
  void TurnTowards(float x, float y);
};

}  // namespace tolm
