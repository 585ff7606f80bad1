// The automatic player at a step: gift boxes first, then Next or Up when the time has come, the
// fevers and boosts, and otherwise a tap at the fish the diver is aiming at.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "play/GoldFishTimer.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "scenes/AutoPlayer.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"
#include "world/FishTables.h"
#include "world/Fish_Level_1.h"
#include "world/O2Timer.h"

namespace tolm {

namespace {

// Oxygen seconds under which the diver goes up by himself rather than wait for the alarm.
constexpr float kLowOxygen = 0.3f;
// Presses of a boost button per step, in case the boost is refused.
constexpr uint64_t kBoostTries = 2;

bool GoalMet(uint64_t step) {
  return step < GameVar.deep_level ||
         GameVar.current_kill_fish_num >= StageTables::Get().Goal(step);
}

bool RopeReaches(uint64_t step) {
  return GameVar.get_line() >= 20 * step + 20;
}

}  // namespace

void AutoPlayer::AtStep() {
  if (HandleGiftPopup() || CloseStrayScreen(nullptr)) return;
  if (OpenGiftBox() || (!stay_ && (GoOn() || GoUp())) || StartGoldFever() || StartBoost() ||
      Shoot())
    return;
  action_ = "wait";
}

bool AutoPlayer::OpenGiftBox() {
  for (GameObject* box : scene_.FindGameObjectsWithTag(tags::kGiftBox))
    if (TapObject(box, "open the gift box")) return true;
  return false;
}

bool AutoPlayer::GoOn() {
  const uint64_t step = GameVar.target_deep_level;
  if (!bg_->next_btn || !bg_->next_btn->activeInHierarchy()) return false;
  if (!GoalMet(step) || !RopeReaches(step)) return false;
  return TapObject(bg_->next_btn, "next");
}

bool AutoPlayer::GoUp() {
  const uint64_t step = GameVar.target_deep_level;
  const bool full = GameVar.total_catch_fish_num >= GameVar.get_sheep_capacity();
  // Up only once the money is there for what stops the diver (more storage or the next boat; a
  // longer rope, or what the boat that lets it grow waits for); until then the kills still pay.
  const bool for_storage = full && (UpgradeAffordable(9) || ToolAffordable(3));
  const bool for_rope =
      GoalMet(step) && !RopeReaches(step) && (UpgradeAffordable(6) || RopeGateAffordable());
  // A tool that lifts a wanted upgrade's cap (harpoon power held at its kind's limit): not in the
  // middle of a time-limited step.
  const bool for_tool = !GameVar.TIME_DEEP_ING && ToolWanted();
  const bool no_air = OxygenLeft() < kLowOxygen;
  if (!for_storage && !for_rope && !for_tool && !no_air) return false;
  return TapObject(bg_->up_btn, for_storage ? "up: boat full"
                                : for_rope  ? "up: rope"
                                : for_tool  ? "up: tool"
                                            : "up: air");
}

float AutoPlayer::OxygenLeft() const {
  const O2Timer* o2 = bg_->aO2Timer;
  if (!o2 || !o2->isStart || !o2->IN_DE) return 1e9f;
  return (1 - o2->fill()) * o2->cooldownTime;
}

bool AutoPlayer::StartGoldFever() {
  if (GameVar.GOLD_FEVER_TIME || !gold_->AlarmObj || !gold_->AlarmObj->activeInHierarchy())
    return false;
  return TapObject(&gold_->gameObject(), "gold fever");
}

bool AutoPlayer::StartBoost() {
  if (boost_tries_ >= kBoostTries || !WantPowerBoost()) return false;
  GameObject* panel = bg_->item_btn;
  if (!panel) return false;
  if (!panel->activeInHierarchy()) {
    // The toggle's closed look opens the boost panel.
    GameObject* toggle = ui_->ItemShowBtn;
    return toggle && TapObject(toggle->FindChild("b"), "open the boosts");
  }
  ++boost_tries_;
  return TapObject(panel->FindChild("boost_panel/boost_3"), "power x10");
}

GameObject* AutoPlayer::FishToShoot() const {
  char_img* diver = touch_->achar_img;
  GameObject* fish = diver && GameVar.TARGETING ? diver->fish_t.get() : nullptr;
  if (!fish) return nullptr;
  auto* f = fish->GetComponent<Fish_Level_1>();
  // A fish outside the shooting zone takes no hit yet: wait rather than waste the stock.
  if (!f || f->killed() || f->DISAPPEAR || !f->HIT_POSSIBLE) return nullptr;
  return fish;
}

bool AutoPlayer::Shoot() {
  if (!GameVar.PUNCH_AVAIL || GameVar.PUNCH_DELAY || GameVar.AUTO_TOUCH_TIME_1M ||
      GameVar.AUTO_TOUCH_TIME_5M || ui_->isPopup())
    return false;
  if (GameVar.curr_jaksal_mess < GameVar.get_wast_jaksal_stuff_per()) return false;
  GameObject* fish = FishToShoot();
  Camera* camera = touch_->MainCamera;
  auto* physics = scene_.FindSystem<PhysicsWorld>();
  if (!fish || !camera || !physics) return false;
  const Vec2 screen = scene_.input().screenSize();
  // The fish's head, else its body: whichever is not under a HUD control.
  GameObject* head = fish->FindChild("head_pos");
  for (GameObject* part : {head, fish}) {
    if (!part) continue;
    const Vec3 at = part->transform().position();
    const Vec2 point = camera->WorldToScreen({at.x, at.y}, screen);
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) continue;
    Collider2D* front = physics->FrontMostThrough(*camera, point);
    if (front && front->gameObject().CompareTag(tags::kUI)) continue;
    Tap(point, "shoot");
    return true;
  }
  return false;
}

}  // namespace tolm
