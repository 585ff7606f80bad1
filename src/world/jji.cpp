/*
 * Two flags drive the float in LateUpdate: JJI_START bobs it and CHAM reels it up. The event of
 * aBGManager starts the bobbing, a catch in Touch switches to reeling, and reaching kReeledAt
 * switches back. The float moves by its local height, and me_pos keeps the position of the last
 * frame.
 */
#include "world/jji.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "play/charac.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"
#include "world/FishCommon.h"
#include "world/FishManager.h"
#include "world/Fish_Level_1.h"

namespace tolm {

namespace {
constexpr float kBobSpeed = 150;
constexpr float kReelSpeed = 2200;
constexpr float kReeledAt = 700;
}  // namespace

void jji::Start() {
  aBGManager = scene().FindComponentWithTag<BGManager>(tags::kBGManager);
  aFishManager = scene().FindComponentWithTag<FishManager>(tags::kFishManager);
  aCharac = scene().FindComponentWithTag<charac>(tags::kChar);
  if (aBGManager) aBGManager->aJJiStartEvent.Subscribe(*this, [this] { JJiStart(); });
}

void jji::JJiStart() {
  JJI_START = true;
}
void jji::StartJJi() {
  JJI_START = true;
}

void jji::chamzil() {
  JJI_START = false;
  CHAM = true;
}

void jji::LateUpdate() {
  float dt = scene().clock().smoothDeltaTime();
  Vec3& p = transform().localPosition;
  if (JJI_START) {
    p.y += d * kBobSpeed * dt;
    // On the way down only the bottom turns the float; otherwise the diver's height does.
    bool going_down = UP && p.y > GameVar.fish_pos_y;
    if (!going_down) {
      // UP still set here means the float has just come down to fish_pos_y, so it turns upward.
      if (UP) {
        d = 1;
        UP = false;
      }
      if (aCharac && p.y >= aCharac->MePos_Y()) {
        d = -1;
        UP = true;
      }
    }
  }
  if (CHAM) {
    p.y += kReelSpeed * dt;
    if (p.y >= kReeledAt) {
      // d and UP keep their values through the reeling, so the float resumes the leg it was on.
      JJI_START = true;
      CHAM = false;
    }
  }
  me_pos = p;
}

void jji::OnTriggerEnter2D(Collider2D& other) {
  Touch(other.gameObject());
}

void jji::Touch(GameObject& other) {
  // While reeling, the float catches nothing more.
  if (CHAM || GameVar.target_deep_level < GameVar.NORMAL_DEEP_LEVEL) return;
  const std::string& name = other.name();
  if (name.size() < 5 || name.compare(0, 5, "sfish") != 0) return;
  // A fish already on its way to the boat is caught only once.
  auto* flight = other.GetComponent<FishCommon>();
  if (flight && flight->enabled()) return;
  // Fish_Level_1 has its own way to start the flight; other fish fly once their FishCommon is
  // enabled. A fish with neither component still counts as a catch.
  if (auto* fish = other.GetComponent<Fish_Level_1>())
    fish->FlyToBoat();
  else if (flight)
    flight->SetEnabled(true);
  JJI_START = false;
  CHAM = true;
  if (aFishManager) aFishManager->JJiKillFish();
}

}  // namespace tolm
