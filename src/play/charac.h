#pragma once
// The whole diver figure: the ready and diving poses, the worn heritage items, the lifts.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class GameObject;
class Sprite;
class Transform;

class charac : public Component {
 public:
  charac();

  Transform* char_t = nullptr;
  Sprite* char_sprite = nullptr;  // child "img"
  Transform* glass_t = nullptr;   // "img/glass", "img/cap", "img/shoes", "img/cap_king", each with
  Transform* cap_t = nullptr;     // the variants "img_d" (diving pose) and "img_r" (ready pose)
  Transform* shoes_t = nullptr;
  Transform* crown_t = nullptr;
  GameObject* LightObj = nullptr;  // "img/light"
  Transform* air_t = nullptr;      // "img/airtong"
  Sprite* gun_sprite = nullptr;    // "gun": the gun arm, drawn only in the diving pose
  float char_origin_pos_y = 0;
  Transform* up_limit_t = nullptr;       // scene: the top of the lift
  Transform* line_garimmak_t = nullptr;  // scene: the rope mask
  bool di = false;                       // lifting up
  bool up = false;                       // going back down

  void Awake() override;       // finds its parts
  void Start() override;       // remembers its height, shows the items
  void LateUpdate() override;  // lifts

  // "1": diving pose with the tank turned; "1_": diving body only; "ready": the surface pose,
  // without the gun arm.
  void ChangeShape(const std::string& pose);
  void SetItem();     // owned heritage items in the variant of the current pose
  void UpLift();      // start lifting to up_limit_t
  void DownLift();    // start going back down to the height at start
  void MePosFront();  // in front of the boat and the rope while diving
  float MePos_Y() const;

  // Whether the sprite is one of the diving pose (the items' "img_d" variants sit on it).
  static bool IsDivingPose(const std::string& sprite);
};

}  // namespace tolm
