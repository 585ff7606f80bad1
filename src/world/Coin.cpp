/*
 * Turns a finished flight into money. FishManager prices the coin on landing: with 40 per hit it
 * adds 120. Without a FishManager the coin still sounds and vanishes but pays nothing.
 */
#include "world/Coin.h"

#include "platform/core/Scene.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishManager.h"

namespace tolm {

void Coin::Awake() {
  aFishManager = scene().FindComponentWithTag<FishManager>(tags::kFishManager);
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
}

Vec3 Coin::Target() const {
  return GameVar.coin_ui_pos;
}

void Coin::Arrive() {
  PlaySound(scene(), "fever_coin");
  if (aFishManager) GameVar.coin += 3 * aFishManager->GetReward_AttackFish();
  if (aTouchManager) aTouchManager->SetJewha();
  MOVE = false;
  scene().Destroy(&gameObject());
}

}  // namespace tolm
