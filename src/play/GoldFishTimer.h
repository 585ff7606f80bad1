#pragma once
// The gold gauge: charged by shots, armed when full, drained over 20 s while gold fever runs.
#include "platform/core/Component.h"

namespace tolm {

class BGManager;
class GameObject;
class Sprite;
class TouchManager;

class GoldFishTimer : public Component {
 public:
  GoldFishTimer();

  TouchManager* aTouchManager = nullptr;
  BGManager* aBGManager = nullptr;
  Sprite* cooldownImg = nullptr;  // child "cooldown"
  float cooldownElaspedTime = 0;
  float fill_value = 1;
  bool isStart = false;
  GameObject* AlarmObj = nullptr;  // scene

  void Awake() override;
  void OnEnable() override;  // SetInit
  void Update() override;    // the drain

  void CreaseUP();
  void GoldFeverStart();
  void force_end();
  void SetInit();
  void somo_start();
  float fill() const;
};

}  // namespace tolm
