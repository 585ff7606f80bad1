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
  Sprite* cooldownImg = nullptr;  // child "cooldown": its fill is the gold charge
  float cooldownElaspedTime = 0;
  float fill_value = 1;
  bool isStart = false;
  GameObject* AlarmObj = nullptr;  // scene: shown while the gauge is full and fever can start

  void Awake() override;     // finds the gauge; answers "GoldFeverStart"
  void Start() override;     // finds the managers by tag
  void OnEnable() override;  // SetInit: the charge does not survive the gauge being hidden
  void Update() override;    // the drain while gold fever runs

  void CreaseUP();        // charge by 0.002; full shows the alarm
  void GoldFeverStart();  // the button: refused while running, above water or not full
  void force_end();       // end gold fever and empty the gauge
  void SetInit();         // empty gauge, alarm hidden, nothing running
  void somo_start();      // start the drain without the checks
  float fill() const;     // the gauge's fill, 0..1
};

}  // namespace tolm
