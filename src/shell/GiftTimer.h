#pragma once
// A cooldown dial: the child image "cooldown" empties over `cooldownTime` seconds once started
// with Init, then fills again and stops. Showing or hiding the object resets it (full, stopped).
// No control of the game starts one yet; the dial then simply stays full.
#include "platform/core/Component.h"

namespace tolm {

class GameManager;
class Sprite;
class TouchManager;

class GiftTimer : public Component {
 public:
  GameManager* aGameManager = nullptr;
  TouchManager* aTouchManager = nullptr;
  Sprite* cooldown = nullptr;  // found at creation: the child image "cooldown"
  float cooldownTime = 1;
  float elapsed = 0;
  bool started = false;

  void Awake() override;
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  void Update() override;

  // Sets the cooldown to `t` seconds and resets the dial; starts it when `use` is true.
  void Init(float t, bool use);
  void Reset();
};

}  // namespace tolm
