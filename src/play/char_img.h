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

  // Added to the atan2 angle so that the gun, which points left and 17 degrees down at
  // rotation 0, points at the target.
  static constexpr float kAimOffset = 163;
  static constexpr float kSearchRadius = 2000;

  charac* aCharac = nullptr;
  ObjectRef fish_t;  // the current target fish
  SpriteAnimator* char_animator = nullptr;
  GameObject* JaksalObj = nullptr;      // child "jaksal"
  Sprite* o2tank_sprite = nullptr;      // the figure's "img/airtong/img"
  Transform* no_where_pos_t = nullptr;  // scene: empty-water aim point
  float distance_far = 10000;
  float distance_close = 0;
  int32_t target_index = 1000;

  void Awake() override;       // finds its parts
  void Start() override;       // the figure, the clip callback, the held harpoon and the tank
  void LateUpdate() override;  // the targeting step

  void SetTargetFishPos();            // aim point: the target's "head_pos"
  void SetTargetNoWherePos();         // aim point: the empty-water point; turns to it
  void ShootAni();                    // restart the clip "shoot"
  void ShootEndEvent();               // clip ended: shooting allowed again, pose by rising or not
  void ShowJaksal(bool show);         // show or hide the held harpoon
  void SetGrapJaksal();               // held harpoon sprite "jak_<kind>_grap"
  void SetO2Tank();                   // tank sprite "airtong_<kind>"
  void StopTargeting();               // no target, body turned back to 0
  void KillTargeting();               // no target; the dead fish goes to the boat
  void MoveToSheep();                 // hand the target to the boat: moving on, collider off
  void RunAwayTargeting();            // no target (it escaped)
  std::string getFishTarget() const;  // "sfish" above step 79, "bfish" from it on

 private:
  void CheckFish();
  void TurnTowards(float x, float y);
};

}  // namespace tolm
