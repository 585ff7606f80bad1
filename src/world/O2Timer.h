#pragma once
// The oxygen gauge: drains only while the diver is at a step, pauses while he travels, refills at
// the surface (the whole gauge per second), and ends the dive when empty.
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

  void Awake() override;     // finds the "cooldown" child
  void Start() override;     // finds the managers
  void OnEnable() override;  // SetInit whenever the gauge is shown
  void Update() override;    // drains or refills on the plain frame time

  // Starts draining from the fill left at the last pause; a full tank lasts t seconds.
  void Wast_O2(float t);
  // Pauses, keeping the current fill.
  void StopGage();
  // Starts refilling from the fill left at the last pause.
  void Charge_O2();
  // Elapsed 0, fill 0, stopped; the remembered fill stays.
  void SetInit();
  // The used part of the tank now (0 full, 1 empty).
  float fill() const { return fill_; }

 private:
  void SetFill(float f);
  float fill_ = 0;
};

}  // namespace tolm
