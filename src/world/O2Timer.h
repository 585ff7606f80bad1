#pragma once
// The oxygen gauge: drains only while the diver is at a step, pauses while he travels, refills at
// the surface, and ends the dive when empty.
#include "platform/core/Component.h"

namespace tolm {

class BGManager;
class GameManager;
class Sprite;
class TouchManager;

class O2Timer : public Component {
 public:
  TouchManager* aTouchManager = nullptr;
  BGManager* aBGManager = nullptr;
  GameManager* aGameManager = nullptr;
  Sprite* cooldownImg = nullptr;  // child "cooldown": fill is the used part, 0 full, 1 empty
  float cooldownTime = 0;
  float cooldownElaspedTime = 0;
  float fill_value = 0;
  bool isStart = false;
  bool IN_DE = false;  // draining (true) or refilling

  void Awake() override;
  void OnEnable() override;  // SetInit whenever the gauge is shown
  void Update() override;

  void Wast_O2(float t);
  void StopGage();
  void Charge_O2();
  void SetInit();
  float fill() const;
};

}  // namespace tolm
