/*
 * Keeps the gun on one fish at a time and carries a shot from aim to reload. LateUpdate turns the
 * body to the fish in fish_t while GameVar.TARGETING is up, and otherwise lets CheckFish search
 * for the nearest one. The flag, not fish_t, says whether there is a target, so the methods that
 * end targeting lower the flag and leave the reference alone. A shot writes the aim point into
 * GameVar and starts the clip, whose end reaches ShootEndEvent and permits the next shot.
 */
#include "play/char_img.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "play/charac.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishCommon.h"

namespace tolm {

char_img::char_img() = default;

void char_img::Awake() {
  char_animator = gameObject().GetComponent<SpriteAnimator>();
  JaksalObj = gameObject().FindChild("jaksal");
}

void char_img::Start() {
  if (auto* figure = scene().FindComponentWithTag<charac>(tags::kChar)) aCharac = figure;
  if (aCharac)
    if (GameObject* tank = aCharac->gameObject().FindChild("img/airtong/img"))
      o2tank_sprite = tank->GetComponent<Sprite>();
  // The clip's name is ignored, so the end of any clip on this animator counts as the end of a
  // shot.
  if (char_animator)
    char_animator->clipCompleted.Subscribe(*this, [this](const std::string&) { ShootEndEvent(); });
  SetGrapJaksal();
  SetO2Tank();
}

void char_img::TurnTowards(float x, float y) {
  Vec3 body = transform().position();
  // For a target level with the body on its left, atan2 gives 180 degrees; 180 + 163 = 343, the
  // same as -17, which lifts the drooping gun to the horizontal.
  transform().SetEulerZ(std::atan2(y - body.y, x - body.x) * kRadToDeg + kAimOffset);
}

void char_img::LateUpdate() {
  if (!GameVar.PUNCH_AVAIL) return;
  if (GameVar.TARGETING) {
    if (GameObject* fish = fish_t.get()) {
      Vec3 p = fish->transform().position();
      TurnTowards(p.x, p.y);
      return;
    }
    // The target left the scene without a word: look for another one.
    GameVar.TARGETING = false;
  }
  // Reached in the same frame in which a vanished target is noticed. A fish found here is turned
  // to from the next frame on.
  CheckFish();
}

void char_img::CheckFish() {
  auto* physics = scene().FindSystem<PhysicsWorld>();
  if (!physics) return;
  target_index = 1000;
  distance_far = 10000;
  Vec2 body = transform().position().xy();
  std::string prefix = getFishTarget();
  GameObject* best = nullptr;
  std::vector<Collider2D*> found = physics->OverlapCircleAll(body, kSearchRadius, Layer::World);
  for (size_t i = 0; i < found.size(); ++i) {
    GameObject& fish = found[i]->gameObject();
    const std::string& name = fish.name();
    // Both prefixes from getFishTarget have five letters, so the length test and the five compared
    // characters must change together with them.
    if (name.size() <= 4 || name.compare(0, 5, prefix) != 0) continue;
    // A fish on its way out of the view: choose nothing this frame rather than chase it.
    if (fish.CompareTag(tags::kOut)) return;
    distance_close = (fish.transform().position().xy() - body).Length();
    if (distance_close < distance_far) {  // ties keep the earlier one
      distance_far = distance_close;
      // An index into everything the circle touched, other objects included, not a count of
      // matching fish.
      target_index = static_cast<int32_t>(i);
      best = &fish;
    }
  }
  if (!best) return;
  fish_t = best;
  best->SendMessage("Targeted");
  GameVar.TARGETING = true;
}

// Publishes the point without turning the body, since LateUpdate already follows the fish. The
// body's own position is used when there is neither a fish nor an empty-water point.
void char_img::SetTargetFishPos() {
  Vec3 aim = transform().position();
  if (GameObject* fish = fish_t.get()) {
    GameObject* head = fish->FindChild("head_pos");
    aim = (head ? head : fish)->transform().position();
  } else if (no_where_pos_t) {
    aim = no_where_pos_t->position();
  }
  GameVar.ball_target_x = aim.x;
  GameVar.ball_target_y = aim.y;
}

void char_img::SetTargetNoWherePos() {
  if (!no_where_pos_t) return;
  Vec3 aim = no_where_pos_t->position();
  GameVar.ball_target_x = aim.x;
  GameVar.ball_target_y = aim.y;
  TurnTowards(aim.x, aim.y);
}

void char_img::ShootAni() {
  if (!char_animator) return;
  char_animator->Stop();
  char_animator->Play("shoot");
}

// Undoes what punch did: the delay is lifted and the held harpoon comes back, unless the diver is
// rising, when it stays hidden and the figure takes the surface pose.
void char_img::ShootEndEvent() {
  GameVar.PUNCH_DELAY = false;
  bool rising = GameVar.UP_ING;
  ShowJaksal(!rising);
  if (aCharac) aCharac->ChangeShape(rising ? "ready" : "1_");
}

void char_img::ShowJaksal(bool show) {
  if (JaksalObj) JaksalObj->SetActive(show);
}

void char_img::SetGrapJaksal() {
  if (!JaksalObj) return;
  if (GameObject* img = JaksalObj->FindChild("img"))
    if (auto* sprite = img->GetComponent<Sprite>())
      sprite->sprite = "jak_" + std::to_string(GameVar.jaksal_level) + "_grap";
}

void char_img::SetO2Tank() {
  if (o2tank_sprite) o2tank_sprite->sprite = "airtong_" + std::to_string(GameVar.o2_sort_level);
}

void char_img::StopTargeting() {
  GameVar.TARGETING = false;
  transform().localEulerAngles.z = 0;
}

// fish_t must still refer to the dead fish here, because MoveToSheep works on it.
void char_img::KillTargeting() {
  GameVar.TARGETING = false;
  MoveToSheep();
}

namespace {

// The fish whose outline is drawn as a polygon; every other fish has a box.
constexpr const char* kPolygonFish[] = {"bfish_49(Clone)", "bfish_50(Clone)", "bfish_51(Clone)",
                                        "bfish_54(Clone)", "bfish_55(Clone)", "bfish_57(Clone)",
                                        "bfish_77(Clone)", "bfish_78(Clone)"};

// Compares the full object name, "(Clone)" included. If the expected kind of collider is absent,
// whatever collider the fish has is taken, so null means it has none.
Collider2D* BodyCollider(GameObject& fish) {
  bool polygon = std::any_of(std::begin(kPolygonFish), std::end(kPolygonFish),
                             [&](const char* name) { return fish.name() == name; });
  Collider2D* body = polygon ? static_cast<Collider2D*>(fish.GetComponent<PolygonCollider2D>())
                             : fish.GetComponent<BoxCollider2D>();
  return body ? body : fish.GetComponent<Collider2D>();
}

}  // namespace

void char_img::MoveToSheep() {
  GameObject* fish = fish_t.get();
  if (!fish) return;
  if (auto* carried = fish->GetComponent<FishCommon>()) carried->SetEnabled(true);
  if (Collider2D* body = BodyCollider(*fish)) body->SetEnabled(false);
}

void char_img::RunAwayTargeting() {
  GameVar.TARGETING = false;
}

std::string char_img::getFishTarget() const {
  // The comparison is strict: a target step equal to NORMAL_DEEP_LEVEL already gives "bfish".
  return GameVar.target_deep_level < GameVarRecord::NORMAL_DEEP_LEVEL ? "sfish" : "bfish";
}

}  // namespace tolm
