/*
 * Credits the gems once the flight run by FlyingPickup ends at the counter position, which
 * FishManager reads from the HUD shortly after the scene starts.
 */
#include "world/Bosuk.h"

#include "platform/core/Scene.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

void Bosuk::Awake() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
}

Vec3 Bosuk::Target() const {
  return GameVar.bosuk_ui_pos;
}

void Bosuk::Arrive() {
  PlaySound(scene(), "fever_coin");
  GameVar.bosuk += 1000;
  if (aTouchManager) aTouchManager->SetJewha();
  MOVE = false;
  scene().Destroy(&gameObject());
}

}  // namespace tolm
