// The diver: the figure with its worn items and tank, the gun arm that turns to aim, the held
// harpoon and the muzzle where new harpoons appear. Offsets are measured on the diver's art.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "scenes/LifeScene.h"
#include "state/Tags.h"

namespace tolm {

namespace {

// The figure at rest below the boat; the dive world places the rope, the lift's top and the
// empty-water aim point around it.
constexpr Vec3 kDiverAt{320, 560, -99};
constexpr Vec2 kBodySize{90, 150};
// From the centre of char_1.
constexpr Vec2 kShoulder{-17, 17};
constexpr Vec2 kTank{18, -1};
constexpr Vec2 kLantern{-27, -29};
// From the centre of char_gun (the shoulder).
constexpr Vec2 kMuzzle{-70.4f, -7.4f};
constexpr Vec2 kHeldHarpoon{-52, -6};
constexpr float kGunPointsAt = 197;  // degrees at rotation 0: left and 17 degrees down

GameObject& Node(Scene& scene, GameObject* parent, const char* name, Vec2 at, float z = 0) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().localPosition = {at.x, at.y, z};
  return object;
}

// A worn item with its two variants, both hidden until the figure shows what is owned.
void MakeItem(Scene& scene, GameObject& img, const char* holder, const std::string& art) {
  GameObject& item = Node(scene, &img, holder, {}, -0.5f);
  for (const char* variant : {"img_d", "img_r"}) {
    GameObject& look = Node(scene, &item, variant, {});
    look.AddComponent<Sprite>(art + (variant[4] == 'd' ? "_d" : "_r")).size = kBodySize;
    look.SetActive(false);
  }
}

// A marker of the dive world's layout, made here only when the world has not made it.
Transform& WorldMarker(LifeSceneParts& parts, const char* name, Vec2 at) {
  if (GameObject* found = parts.world->FindChild(name)) return found->transform();
  return Node(*parts.scene, parts.world, name, at).transform();
}

}  // namespace

void BuildDiver(LifeSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& figure = scene.CreateObject("char", parts.world);
  figure.SetTag(tags::kChar);
  figure.transform().localPosition = kDiverAt;

  GameObject& img = Node(scene, &figure, "img", {});
  img.AddComponent<Sprite>("char_ready").size = kBodySize;
  MakeItem(scene, img, "glass", "item_glass");
  MakeItem(scene, img, "cap", "item_cap");
  MakeItem(scene, img, "shoes", "item_shoes");
  MakeItem(scene, img, "cap_king", "item_crown");
  GameObject& light = Node(scene, &img, "light", kLantern, -0.6f);
  light.AddComponent<Sprite>("item_light");
  light.SetActive(false);
  GameObject& tank = Node(scene, &img, "airtong", kTank, 0.5f);
  Node(scene, &tank, "img", {}).AddComponent<Sprite>("airtong_1");

  GameObject& gun = Node(scene, &figure, "gun", kShoulder, -1);
  gun.SetTag(tags::kCharImg);
  auto& gun_sprite = gun.AddComponent<Sprite>("char_gun");
  gun_sprite.SetEnabled(false);  // the ready pose carries no gun
  auto& animator = gun.AddComponent<SpriteAnimator>();
  AnimationClip shoot;
  shoot.name = "shoot";
  for (int i = 1; i <= 3; ++i)
    shoot.frames.push_back({"char_gun_shoot_" + std::to_string(i), 0.06f});
  animator.AddClip(std::move(shoot));
  GameObject& held = Node(scene, &gun, "jaksal", kHeldHarpoon, -0.5f);
  held.transform().localEulerAngles.z = kGunPointsAt;
  Node(scene, &held, "img", {}).AddComponent<Sprite>("jak_1_grap");
  held.SetActive(false);
  GameObject& muzzle = Node(scene, &gun, "muzzle", kMuzzle);

  auto& body = figure.AddComponent<charac>();
  body.up_limit_t = &WorldMarker(parts, "up_limit", {kDiverAt.x, 760});
  if (GameObject* mask = parts.world->FindChild("rope_mask"))
    body.line_garimmak_t = &mask->transform();
  auto& aim = gun.AddComponent<char_img>();
  aim.no_where_pos_t = &WorldMarker(parts, "no_where_pos", {320, 150});
  parts.touch->ball_p_t = &muzzle.transform();
}

}  // namespace tolm
