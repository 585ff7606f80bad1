// Templates of the dive world: the 78 fish, the coin and gift-box pickups, and the rising and
// falling ambient objects.
#include <array>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/ui/Buttondownclick.h"
#include "scenes/LifeScene.h"
#include "state/Tags.h"
#include "world/BossBounce.h"
#include "world/Coin.h"
#include "world/FishCommon.h"
#include "world/Fish_Level_1.h"
#include "world/GiftBox.h"
#include "world/downrising_line.h"
#include "world/uprising.h"

namespace tolm {

namespace {

constexpr int kSmallFish = 26;
constexpr int kAllFish = 78;
constexpr Vec2 kMissingArt{100, 60};  // a fish whose picture has not arrived yet

// Outlines of the templates whose shape a box fits badly, in fractions of the picture (x to the
// head on the right, y up), centred on the fish.
struct Outline {
  int species;
  std::vector<Vec2> points;
};
const std::vector<Outline>& PolygonOutlines() {
  static const std::vector<Outline> outlines = {
      {49,
       {{0.5f, 0},
        {0.2f, 0.35f},
        {-0.3f, 0.25f},
        {-0.5f, 0.05f},
        {-0.5f, -0.05f},
        {-0.3f, -0.25f},
        {0.2f, -0.35f}}},  // giant squid
      {50,
       {{0.1f, 0.5f},
        {0.4f, 0.3f},
        {0.5f, -0.2f},
        {0.3f, -0.5f},
        {-0.3f, -0.5f},
        {-0.5f, -0.2f},
        {-0.4f, 0.3f},
        {-0.1f, 0.5f}}},  // giant octopus
      {51, {{0.5f, 0}, {0.3f, 0.4f}, {-0.3f, 0.4f}, {-0.5f, 0}, {-0.3f, -0.4f}, {0.3f, -0.4f}}},
      {54,
       {{0.3f, 0.45f},
        {0.45f, 0.3f},
        {0.1f, 0.1f},
        {0.25f, -0.2f},
        {0, -0.5f},
        {-0.3f, -0.35f},
        {-0.2f, 0.05f},
        {-0.1f, 0.45f}}},  // sea horse
      {55,
       {{0.5f, -0.05f},
        {0.2f, 0.3f},
        {-0.3f, 0.2f},
        {-0.5f, 0.35f},
        {-0.45f, -0.3f},
        {-0.2f, -0.2f},
        {0.25f, -0.3f}}},  // dolphin
      {57,
       {{0.5f, 0.02f},
        {0.15f, 0.2f},
        {-0.2f, 0.45f},
        {-0.35f, 0.1f},
        {-0.5f, 0.4f},
        {-0.5f, -0.4f},
        {-0.35f, -0.1f},
        {0.15f, -0.2f}}},  // spearfish
      {77,
       {{0.5f, 0.5f},
        {0.35f, 0.5f},
        {0.25f, 0},
        {0.05f, -0.1f},
        {-0.3f, -0.05f},
        {-0.5f, -0.2f},
        {-0.3f, -0.45f},
        {0.2f, -0.45f},
        {0.4f, -0.1f},
        {0.45f, 0.3f}}},  // Nessie
      {78,
       {{0.5f, 0.1f},
        {0.3f, 0.45f},
        {-0.2f, 0.5f},
        {-0.5f, 0.1f},
        {-0.45f, -0.4f},
        {0.1f, -0.5f},
        {0.45f, -0.25f}}},  // Gozira
  };
  return outlines;
}

// The hit reaction: a red flash with a squash and a spring back; big fish move less.
AnimationClip HitClip(const char* name, float squash) {
  AnimationClip clip;
  clip.name = name;
  clip.tint = true;
  Color flash{255, 110, 110, 255};
  clip.keys = {
      {0.0f, {}, {1, 1, 1}, 0, Color::White()},
      {0.05f, {}, {1 + squash, 1 - squash, 1}, 0, flash},
      {0.12f, {}, {1 - squash * 0.4f, 1 + squash * 0.4f, 1}, 0, flash},
      {0.22f, {}, {1, 1, 1}, 0, Color::White()},
  };
  return clip;
}

std::string FishName(int k) {
  return (k <= kSmallFish ? "sfish_" : "bfish_") + std::to_string(k);
}

// Fish are solid: the harpoons, the shooting zones and the floats are the triggers that meet them.
void AddFishCollider(GameObject& fish, int k, Vec2 size) {
  for (const Outline& o : PolygonOutlines()) {
    if (o.species != k) continue;
    std::vector<Vec2> points;
    for (Vec2 p : o.points) points.push_back({p.x * size.x, p.y * size.y});
    fish.AddComponent<PolygonCollider2D>(std::move(points));
    return;
  }
  fish.AddComponent<BoxCollider2D>(size);
}

GameObject& MakeFish(Scene& scene, int k) {
  std::string name = FishName(k);
  GameObject& fish = scene.CreateObject(name);
  fish.SetTag(tags::kFish);
  fish.AddComponent<Fish_Level_1>();
  fish.AddComponent<FishCommon>().SetEnabled(false);
  if (k == kAllFish) fish.AddComponent<BossBounce>();
  GameObject& img = scene.CreateObject("img", &fish);
  Vec2 size = img.AddComponent<Sprite>(name).DrawnSize();
  if (size.x <= 0 || size.y <= 0) size = kMissingArt;
  auto& animator = img.AddComponent<SpriteAnimator>();
  animator.AddClip(HitClip("fish_hit", 0.18f));
  animator.AddClip(HitClip("fish_hit_1", 0.08f));
  // Harpoons aim at the head, a little behind the tip of the snout.
  GameObject& head = scene.CreateObject("head_pos", &fish);
  head.transform().localPosition = {size.x * 0.3f, size.y * 0.05f, 0};
  AddFishCollider(fish, k, size);
  return fish;
}

GameObject& MakePicture(Scene& scene, const char* sprite, const char* tag = nullptr) {
  GameObject& o = scene.CreateObject(sprite);
  if (tag) o.SetTag(tag);
  o.AddComponent<Sprite>(sprite);
  return o;
}

template <class Mover>
void RegisterAmbient(Scene& scene, const char* path, const char* sprite, const char* tag) {
  scene.resources().Register(path, [sprite, tag](Scene& s) -> GameObject& {
    GameObject& o = MakePicture(s, sprite, tag);
    o.AddComponent<Mover>();
    return o;
  });
}

}  // namespace

void RegisterWorldTemplates(Scene& scene) {
  for (int k = 1; k <= kAllFish; ++k)
    scene.resources().Register(FishName(k),
                               [k](Scene& s) -> GameObject& { return MakeFish(s, k); });

  scene.resources().Register("prefabs/quarvel/coin", [](Scene& s) -> GameObject& {
    GameObject& coin = MakePicture(s, "coin");
    coin.AddComponent<Rigidbody2D>();
    coin.AddComponent<Coin>();
    return coin;
  });
  scene.resources().Register("prefabs/quarvel/gift_box", [](Scene& s) -> GameObject& {
    GameObject& box = MakePicture(s, "gift_box", tags::kGiftBox);
    box.AddComponent<Rigidbody2D>();
    // A trigger, so that it neither pushes nor is pushed by the fish; a tap on it opens it.
    box.AddComponent<BoxCollider2D>(Vec2{70, 64}).isTrigger = true;
    auto& button = box.AddComponent<Buttondownclick>();
    button.targetObject = &box;
    button.messageName = "touch";
    box.AddComponent<GiftBox>();
    return box;
  });

  RegisterAmbient<uprising>(scene, "Prefabs/world/hacho", "hacho", tags::kHacho);
  RegisterAmbient<uprising>(scene, "Prefabs/world/bubble", "bubble", tags::kBubble);
  RegisterAmbient<uprising>(scene, "Prefabs/world/line", "line", nullptr);
  RegisterAmbient<downrising_line>(scene, "Prefabs/world/hacho_down", "hacho", tags::kHacho);
  RegisterAmbient<downrising_line>(scene, "Prefabs/world/bubble_down", "bubble", tags::kBubble);
  RegisterAmbient<downrising_line>(scene, "Prefabs/world/line_down", "line_down", nullptr);
}

}  // namespace tolm
