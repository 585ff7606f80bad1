/*
 * Runs the gold gauge as a cycle: CreaseUP fills it, GoldFeverStart checks it and starts the
 * fever, and Update drains it and ends the fever. The sprite's fillAmount is itself the stored
 * charge, so without the sprite nothing is charged and the start is refused. isStart marks the
 * drain as running, and GameVar.GOLD_FEVER_TIME is the matching flag in the shared game state.
 */
#include "play/GoldFishTimer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "play/TouchManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

namespace {
// From empty, about 500 calls of CreaseUP fill the gauge (1 / 0.002).
constexpr float kChargeStep = 0.002f;
constexpr float kFeverSeconds = 20;
}  // namespace

GoldFishTimer::GoldFishTimer() = default;

void GoldFishTimer::Awake() {
  if (GameObject* gauge = gameObject().FindChild("cooldown"))
    cooldownImg = gauge->GetComponent<Sprite>();
  Answer("GoldFeverStart", [this] { GoldFeverStart(); });
}

void GoldFishTimer::Start() {
  // Not in Awake: while the scene is being built the others cannot be found by tag yet.
  Scene& s = scene();
  if (auto* touch = s.FindComponentWithTag<TouchManager>(tags::kTouchManager))
    aTouchManager = touch;
  if (auto* bg = s.FindComponentWithTag<BGManager>(tags::kBGManager)) aBGManager = bg;
}

void GoldFishTimer::OnEnable() {
  SetInit();
}

float GoldFishTimer::fill() const {
  return cooldownImg ? cooldownImg->fillAmount : 0.0f;
}

void GoldFishTimer::CreaseUP() {
  if (!cooldownImg) return;
  // The clamp lands on exactly 1, which the equality tests here and in GoldFeverStart rely on.
  cooldownImg->fillAmount = std::clamp(cooldownImg->fillAmount + kChargeStep, 0.0f, 1.0f);
  if (cooldownImg->fillAmount == 1.0f && AlarmObj) AlarmObj->SetActive(true);
}

void GoldFishTimer::GoldFeverStart() {
  if (isStart) return;
  // A background manager that was not found counts as not being under water.
  if (!aBGManager || !aBGManager->isActiveUpBtn()) {
    if (aTouchManager) aTouchManager->Alert(25);
    return;
  }
  if (fill() != 1.0f) {
    if (aTouchManager) aTouchManager->Alert(11);
    return;
  }
  if (aTouchManager) aTouchManager->AlertSuccess(6);
  GameVar.GOLD_FEVER_TIME = true;
  if (AlarmObj) AlarmObj->SetActive(false);
  if (aTouchManager) aTouchManager->FeverEffect(true);
  somo_start();
}

void GoldFishTimer::somo_start() {
  isStart = true;
  cooldownElaspedTime = 0;
  fill_value = 1;
}

void GoldFishTimer::Update() {
  if (!isStart) return;
  cooldownElaspedTime += scene().clock().deltaTime();
  // Computed from the elapsed time and not from the last fill: after 5 s it is 1 - 5 / 20 = 0.75.
  // A charge added by CreaseUP meanwhile is overwritten.
  float left = std::clamp(fill_value - cooldownElaspedTime / kFeverSeconds, 0.0f, 1.0f);
  if (cooldownImg) cooldownImg->fillAmount = left;
  if (left > 0) return;
  if (aTouchManager) aTouchManager->FeverEffect(false);
  GameVar.GOLD_FEVER_TIME = false;
  isStart = false;
}

void GoldFishTimer::SetInit() {
  cooldownElaspedTime = 0;
  if (cooldownImg) cooldownImg->fillAmount = 0;
  isStart = false;
  // An emptied gauge is not ready: the marker must not promise a fever it would refuse.
  if (AlarmObj) AlarmObj->SetActive(false);
}

// SetInit does not touch the fever flag or the effect, so both are ended here.
void GoldFishTimer::force_end() {
  SetInit();
  if (aTouchManager) aTouchManager->FeverEffect(false);
  GameVar.GOLD_FEVER_TIME = false;
  isStart = false;
}

}  // namespace tolm
