#pragma once
// A fish of the spawners: swims back and forth across the view, becomes hittable once it has
// touched the shooting zone, takes harpoon hits (damage with boosts and criticals) and reports
// them to the fish manager, and sinks or rises away when the step is left.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Collider2D;
class FishManager;
class GameObject;
class SpriteAnimator;
class char_img;

class Fish_Level_1 : public Component {
 public:
  Fish_Level_1();

  FishManager* aFishManager = nullptr;
  char_img* achar_img = nullptr;
  Vec3 me_pos;
  int32_t d = 1;  // 1 right, -1 left
  float speed = 0;
  Vec3 rot;
  int32_t d_num = 0;
  SpriteAnimator* fish_ani = nullptr;  // on the child "img"
  bool LEFT = false;
  bool DISAPPEAR = false;
  bool TAGETED = false;
  uint64_t energy = 0;
  float right_turn_x = 0;
  int32_t ab = -1;  // -1 sinks, 1 rises
  bool HIT_POSSIBLE = false;
  uint64_t total_power = 0;
  uint64_t power_besu = 1;
  uint64_t auto_fever_besu = 1;
  Vec3 arrow_pos;

  void Awake() override;       // answers "Targeted", "Disappear", "UpDisappear"
  void Start() override;       // speed and turning point by zone
  void LateUpdate() override;  // swimming
  void OnTriggerEnter2D(Collider2D& other) override;  // Touch

  // The diver chose this fish: harpoons may hit it from now on.
  void Targeted();
  // Sinks away and is removed after 0.8 s (going up).
  void Disappear();
  // Rises away, is no longer targeted and is removed after 0.8 s (Next).
  void UpDisappear();
  // Turns the fish upright at its resting place.
  void pos_change();
  // What touching another object does: the shooting zone or a harpoon hit.
  void Touch(GameObject& other);
  // Killed or caught: flies to the boat and takes no more hits.
  void FlyToBoat();
  bool killed() const { return killed_; }
  bool isSmall() const;

 private:
  void Hit(GameObject& harpoon);
  void Face(bool left);
  bool killed_ = false;
};

}  // namespace tolm
