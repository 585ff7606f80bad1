/*
 * Turns elapsed time into the used part of the gauge. Wast_O2 and Charge_O2 choose the direction
 * and restart the elapsed time, Update computes the fill from the remembered fill_value, and
 * StopGage stores the result as the base of the next run.
 */
#include "world/O2Timer.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "play/GameManager.h"
#include "play/TouchManager.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

void O2Timer::Awake() {
  if (GameObject* cooldown = gameObject().FindChild("cooldown"))
    cooldownImg = cooldown->GetComponent<Sprite>();
}

void O2Timer::Start() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aBGManager = scene().FindComponentWithTag<BGManager>(tags::kBGManager);
}

void O2Timer::OnEnable() {
  SetInit();
}

void O2Timer::Update() {
  if (!isStart) return;
  cooldownElaspedTime += scene().clock().deltaTime();
  if (IN_DE) {
    // With fill_value 0.25 and cooldownTime 40, 10 seconds give 0.25 + 10 / 40 = 0.5.
    SetFill(std::clamp(fill_value + cooldownElaspedTime / cooldownTime, 0.0f, 1.0f));
    // clamp returns the limit itself, exactly 1.0f, so comparing with == works here.
    if (fill_ == 1.0f) {
      if (aTouchManager) aTouchManager->Alert(12);
      StopGage();
      if (aBGManager) aBGManager->GoUpSea("auto");
    }
  } else {
    SetFill(std::clamp(fill_value - cooldownElaspedTime, 0.0f, 1.0f));
    if (fill_ == 0.0f) StopGage();
  }
}

void O2Timer::Wast_O2(float t) {
  cooldownTime = t;
  cooldownElaspedTime = 0;
  SetFill(fill_value);
  isStart = true;
  IN_DE = true;
}

void O2Timer::StopGage() {
  isStart = false;
  fill_value = fill_;
}

void O2Timer::Charge_O2() {
  cooldownElaspedTime = 0;
  SetFill(fill_value);
  isStart = true;
  IN_DE = false;
}

void O2Timer::SetInit() {
  cooldownElaspedTime = 0;
  SetFill(0);
  isStart = false;
}

void O2Timer::SetFill(float f) {
  fill_ = f;
  if (cooldownImg) cooldownImg->fillAmount = f;
}

}  // namespace tolm
