/*
 * Go_UI stores the target and starts the base class's flight, which ends in Arrive destroying the
 * object.
 */
#include "world/KeyPickup.h"

#include "platform/core/Scene.h"
#include "shell/UIManager.h"
#include "state/Tags.h"

namespace tolm {

void KeyPickup::Awake() {
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
}

void KeyPickup::Go_UI(Vec3 banuel_ui_pos) {
  target_t_v = banuel_ui_pos;
  // This starts the flight even if the pop's pause has not ended.
  MOVE = true;
}

void KeyPickup::Arrive() {
  MOVE = false;
  scene().Destroy(&gameObject());
}

}  // namespace tolm
