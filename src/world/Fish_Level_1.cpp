/*
 * Moves one fish and turns harpoon contacts into damage. Start picks speed and turning point by
 * size and step, and LateUpdate then swims, leaves the view or stands aside while FishCommon
 * carries the fish. A hit counts only after the fish has touched the zone box and received
 * Targeted, in either order. Touch checks this and Hit adds the damage to the fish's own total,
 * then hands it to FishManager::HitFish, which may call back into FlyToBoat.
 */
#include "world/Fish_Level_1.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteAnimator.h"
#include "play/char_img.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishCommon.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

constexpr float kLeftTurnX = -50;
// Over the 0.8 seconds before removal this carries the fish about 1200 units.
constexpr float kLeaveSpeed = 1500;
constexpr float kLeaveSeconds = 0.8f;

struct SwimBand {
  float slowest, fastest, turn_x;
};

// Size is tested before the step, so passing small fish keep their slow band and near turning
// point in the deeper zones too. Equal speeds, as for the boss, mean no random draw in Start.
SwimBand SwimFor(bool small, uint64_t step) {
  if (small) return {50, 100, 542};
  if (step < 172) return {50, 180, 700};
  if (step <= 225) return {50, 150, 900};
  if (step < 232) return {100, 250, 1250};
  return {80, 80, 1250};  // the boss
}

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Fish_Level_1::Fish_Level_1() = default;

void Fish_Level_1::Awake() {
  Answer("Targeted", [this] { Targeted(); });
  Answer("Disappear", [this] { Disappear(); });
  Answer("UpDisappear", [this] { UpDisappear(); });
}

void Fish_Level_1::Start() {
  aFishManager = scene().FindComponentWithTag<FishManager>(tags::kFishManager);
  achar_img = scene().FindComponentWithTag<char_img>(tags::kCharImg);
  if (GameObject* img = gameObject().FindChild("img"))
    fish_ani = img->GetComponent<SpriteAnimator>();
  SwimBand band = SwimFor(isSmall(), GameVar.target_deep_level);
  speed = band.slowest == band.fastest ? band.slowest
                                       : scene().random().Float(band.slowest, band.fastest);
  right_turn_x = band.turn_x;
  rot = {};
}

// Relies on the object name starting with its template name, sfish_ or bfish_.
bool Fish_Level_1::isSmall() const {
  return StartsWith(gameObject().name(), "sfish");
}

void Fish_Level_1::LateUpdate() {
  // A fish on its way to the boat is carried by FishCommon.
  if (auto* flight = gameObject().GetComponent<FishCommon>(); flight && flight->enabled()) return;
  float dt = scene().clock().smoothDeltaTime();
  Vec3& p = transform().localPosition;
  // Leaving replaces swimming: the fish moves only up or down, by the sign of ab.
  if (DISAPPEAR) {
    p.y += dt * static_cast<float>(ab) * kLeaveSpeed;
    return;
  }
  p.x += dt * speed * static_cast<float>(d);
  // Only a fish heading left is tested against the left limit. One spawned at -76, already beyond
  // -50, can therefore swim in to the right without being turned or removed.
  if (LEFT) {
    if (p.x > kLeftTurnX) return;
    Face(false);
    // Passing small fish of the deeper zones cross the view once.
    if (isSmall() && GameVar.target_deep_level >= GameVar.NORMAL_DEEP_LEVEL) {
      scene().Destroy(&gameObject());
      return;
    }
  }
  if (p.x >= right_turn_x) Face(true);
}

// Sprite rotation, direction and LEFT change together here; if they differed, LateUpdate would
// test the wrong limit.
void Fish_Level_1::Face(bool left) {
  rot = {0, left ? 180.0f : 0.0f, 0};
  transform().localEulerAngles = rot;
  d = left ? -1 : 1;
  LEFT = left;
}

void Fish_Level_1::Targeted() {
  TAGETED = true;
}

void Fish_Level_1::Disappear() {
  // The first departure wins: a fish already sinking is not sent up, nor the other way round, and
  // its removal is not scheduled twice.
  if (DISAPPEAR) return;
  ab = -1;
  DISAPPEAR = true;
  scene().Destroy(&gameObject(), kLeaveSeconds);
}

void Fish_Level_1::UpDisappear() {
  if (DISAPPEAR) return;
  ab = 1;
  DISAPPEAR = true;
  gameObject().SetTag(tags::kOut);
  scene().Destroy(&gameObject(), kLeaveSeconds);
}

void Fish_Level_1::pos_change() {
  // Adds to the current angle, so a second call would turn the fish further.
  transform().localEulerAngles.z += -90;
  transform().localPosition = {4.74f, -42, 494};
}

void Fish_Level_1::OnTriggerEnter2D(Collider2D& other) {
  Touch(other.gameObject());
}

// The zone mark stays set once given, so the fish need not be inside the box when the harpoon
// arrives. From step 226 on the box goes by another name.
void Fish_Level_1::Touch(GameObject& other) {
  const std::string& name = other.name();
  bool deep = GameVar.target_deep_level > 225;
  if (name == (deep ? "left_box_col_1" : "left_box_col")) HIT_POSSIBLE = true;
  if (!HIT_POSSIBLE || !TAGETED || !StartsWith(name, "jaksal")) return;
  // A dead fish takes no more hits, and a harpoon hits only once.
  if (killed_ || other.destroyed()) return;
  Hit(other);
}

void Fish_Level_1::Hit(GameObject& harpoon) {
  // Boosts do not add up: if several are on, the smallest one is used.
  if (GameVar.POWER_2BE)
    power_besu = 2;
  else if (GameVar.POWER_5BE)
    power_besu = 5;
  else if (GameVar.POWER_10BE)
    power_besu = 10;
  else
    power_besu = 1;
  arrow_pos = harpoon.transform().position();
  int32_t r = scene().random().Int(0, 999);
  // A rate of 5 gives 50, so draws from 0 to 50 are critical.
  bool critical = GameVar.get_critical_rate() * 10 >= static_cast<float>(r);
  const char* clip = GameVar.target_deep_level < GameVar.BIG_DEEP_LEVEL ? "fish_hit" : "fish_hit_1";
  GameObject* head_obj = gameObject().FindChild("head_pos");
  Vec3 head = head_obj ? head_obj->transform().position() : transform().position();
  if (critical) {
    PlaySound(scene(), "critical");
    if (fish_ani) fish_ani->Play(clip);
    total_power = GameVar.get_critical_total_power() * power_besu;
    if (aFishManager) aFishManager->ShowUpTextCri(head, total_power);
  } else {
    // Crazy time doubles normal hits only.
    auto_fever_besu = GameVar.AUTO_ENERGY_FULL_TIME ? 2 : 1;
    PlaySound(scene(), "hit");
    if (fish_ani) fish_ani->Play(clip);
    // With a power of 30, a boost of 5 and crazy time this gives 30 * 5 * 2 = 300; a critical
    // leaves out the last factor.
    total_power = GameVar.get_jaksal_total_power() * power_besu * auto_fever_besu;
    if (aFishManager) aFishManager->ShowUpText(head, total_power);
  }
  scene().Destroy(&harpoon);
  // Energy counts damage upward from 0; it is not the health left.
  energy += total_power;
  if (!aFishManager) return;
  uint64_t health = StageTables::Get().Health(GameVar.target_deep_level);
  // Marked before the manager resolves the kill, which may send this fish to the boat.
  if (health > 0 && energy >= health) killed_ = true;
  aFishManager->HitFish(head, total_power, energy, arrow_pos, &gameObject());
}

// Enabling FishCommon makes LateUpdate stop swimming the fish, and switching its colliders off
// ends further contacts. The killed mark is set here too, for fish that come without a deadly hit.
void Fish_Level_1::FlyToBoat() {
  killed_ = true;
  if (auto* flight = gameObject().GetComponent<FishCommon>()) flight->SetEnabled(true);
  for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->SetEnabled(false);
}

}  // namespace tolm
