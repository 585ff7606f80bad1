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

  Sprite* char_sprite = nullptr;  // child "img"
  Transform* glass_t = nullptr;
  Transform* cap_t = nullptr;
  Transform* shoes_t = nullptr;
  Transform* crown_t = nullptr;
  GameObject* LightObj = nullptr;
  Transform* air_t = nullptr;
  float char_origin_pos_y = 0;
  Transform* up_limit_t = nullptr;          // scene
  Transform* line_garimmak_t = nullptr;     // scene: the rope mask
  bool di = false;
  bool up = false;

  void Start() override;
  void LateUpdate() override;  // lifts

  void ChangeShape(const std::string& pose);
  void SetItem();
  void UpLift();
  void DownLift();
  void MePosFront();
  float MePos_Y() const;
};

}  // namespace tolm
