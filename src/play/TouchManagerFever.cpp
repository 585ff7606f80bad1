// The fever energy (crazy time) and the fever sound and visual that both fevers share.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/GoldFishTimer.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "world/FishManager.h"

namespace tolm {

namespace {
constexpr float kChargeStep = 0.002f;  // single precision: the 501st charge overflows
constexpr float kDrainStep = 0.005f;   // every 0.05 s: about 10 s from full
constexpr Color kCrazyColor{255, 0, 0, 255};
constexpr Color kIdleColor{255, 8, 228, 255};
}  // namespace

void TouchManager::GrowEnergy() {
  if (GameVar.AUTO_ENERGY_FULL_TIME || GameVar.AUTO_TOUCH_TIME_1M || GameVar.AUTO_TOUCH_TIME_5M)
    return;
  FVector.x += kChargeStep;
  if (FVector.x > 1) {
    SetBarColor(energy_t, kCrazyColor);
    AlertSuccess(5);
    GameVar.AUTO_ENERGY_FULL_TIME = true;
    FeverEffect(true);
    FVector.x = 1;
    if (!IsInvoking("decrease_energy"))
      InvokeRepeating(
          "decrease_energy", [this] { decrease_energy(); }, 0.1f, 0.05f);
    if (aFishManager) aFishManager->StartTopFever();
  }
  ApplyBar(energy_t, FVector);
}

void TouchManager::decrease_energy() {
  FVector.x -= kDrainStep;
  ApplyBar(energy_t, FVector);
  if (FVector.x <= 0) force_auto_energy();
}

void TouchManager::force_auto_energy() {
  FeverEffect(false);
  SetBarColor(energy_t, kIdleColor);
  FVector.x = 0;
  ApplyBar(energy_t, FVector);
  GameVar.AUTO_ENERGY_FULL_TIME = false;
  ONESHOT = false;
  if (aFishManager) aFishManager->StopTopFever();
  CancelInvoke("decrease_energy");
}

void TouchManager::FeverEffect(bool on) {
  // Each fever raises its flag before switching on and lowers it after switching off, so while
  // both run the effect is neither started twice nor ended early.
  if (GameVar.AUTO_ENERGY_FULL_TIME && GameVar.GOLD_FEVER_TIME) return;
  if (on) {
    PlaySound(scene(), "fever_bg", true);
  } else if (GameObject* loop = scene().Find("fever_bg(Clone)")) {
    scene().Destroy(loop);
  }
  if (Fever) Fever->SetActive(on);
}

void TouchManager::force_end_gold_fever() {
  if (aGoldFishTimer) aGoldFishTimer->force_end();
}

}  // namespace tolm
