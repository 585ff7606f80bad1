// The dive world of the play scene: the sea layer that scrolls with the boat on it, the sky, the
// waves and clouds at the surface, the darkening backdrop, the rope, the stop and spawn heights,
// the fish zone, the shooting zone, the floats, the boss lair, the impact effect and the camera
// shake.
//
// Heights (normal view 0..960): the water line is at 640 at the surface, the diver hangs at 560
// and lifts to 760, fish swim above the fish-zone bottom at 250. The sea layer rises 150 per step
// for steps 1-4 and rests at 900 below that; everything else stays where it is.
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "scenes/LifeScene.h"
#include "screens/ScreenKit.h"
#include "world/BGManager.h"
#include "world/Cloud.h"
#include "world/FishManager.h"
#include "world/Pado.h"
#include "world/RopeLine.h"
#include "world/SheepManager.h"
#include "world/StartPos.h"
#include "world/jji.h"

namespace tolm {

namespace {

constexpr float kWater = 640;
constexpr float kWide = 2000;       // wide enough for the zoomed-out view (-324..1284)
constexpr float kBoatScale = 0.2f;  // the boat's picture node; its block positions are in its units

Sprite& Picture(GameObject& parent, std::string name, std::string sprite, Vec3 pos, Vec2 size = {},
                SpriteMode mode = SpriteMode::Simple) {
  Sprite& s = kit::Image(parent, std::move(name), std::move(sprite), {pos.x, pos.y}, size);
  s.transform().localPosition.z = pos.z;
  s.mode = mode;
  return s;
}

GameObject& Marker(GameObject& parent, std::string name, Vec3 pos, const char* tag = nullptr) {
  GameObject& o = kit::Node(parent, std::move(name), {pos.x, pos.y}, pos.z);
  if (tag) o.SetTag(tag);
  return o;
}

// A slow bob of a wave crest, looping.
AnimationClip WaveClip(float rise) {
  AnimationClip clip;
  clip.name = "dung";
  clip.loop = true;
  clip.keys = {{0, {}}, {1.2f, {0, rise, 0}}, {2.4f, {}}};
  return clip;
}

void BuildSurface(GameObject& sea) {
  Picture(sea, "sky", "sky", {320, kWater + 300, 60}, {kWide, 600});
  Picture(sea, "sun", "sun", {520, kWater + 250, 58});
  GameObject& clouds = Marker(sea, "clouds", {300, 0, 56});
  Picture(clouds, "cloud_1", "cloud_1", {150, kWater + 230, 0}).gameObject().AddComponent<Cloud>();
  Picture(clouds, "cloud_2", "cloud_2", {-250, kWater + 180, 0}).gameObject().AddComponent<Cloud>();
  // The sea below the water line, then a deep filler for the zoomed-out view at the bottom.
  Picture(sea, "water", "sea", {320, kWater - 800, 40}, {kWide, 1600});
  Picture(sea, "deep_water", "dim", {320, kWater - 1600 - 700, 40}, {kWide, 1400}).color = {
      6, 22, 58, 255};
  GameObject& waves = Marker(sea, "waves", {320, kWater, 30});
  auto& pado = waves.AddComponent<Pado>();
  SpriteAnimator** crests[] = {&pado.pado_ani_1, &pado.pado_ani_2, &pado.pado_ani_3,
                               &pado.pado_ani_4};
  const Vec3 at[] = {{0, 6, 3}, {-90, 0, 2}, {60, -6, 1}, {-30, -12, 0}};
  for (int i = 0; i < 4; ++i) {
    Sprite& crest = Picture(waves, "wave_" + std::to_string(i + 1), "wave", at[i], {kWide, 60},
                            SpriteMode::Tiled);
    auto& ani = crest.gameObject().AddComponent<SpriteAnimator>();
    ani.AddClip(WaveClip(i % 2 ? -5.0f : 5.0f));
    *crests[i] = &ani;
  }
}

// A rod on the boat: the pole leans out and its tip is the block node at `block` (picture units).
GameObject& BuildRod(GameObject& img, std::string name, Vec2 origin, Vec2 block, bool lean_left,
                     Transform*& block_t) {
  GameObject& rod = Marker(img, std::move(name), {origin.x, origin.y, -2});
  rod.SetActive(false);
  // The rod picture's tip is 16 right of and 146 above its centre (natural units).
  float tip_x = lean_left ? -16.0f : 16.0f;
  Sprite& pole =
      Picture(rod, "pole", "rod", {block.x - tip_x / kBoatScale, block.y - 146 / kBoatScale, 0},
              {40 / kBoatScale, 300 / kBoatScale});
  if (lean_left) pole.transform().localEulerAngles.y = 180;
  GameObject& tip =
      Picture(rod, "block", "block", {block.x, block.y, -1}, {30 / kBoatScale, 30 / kBoatScale})
          .gameObject();
  tip.SetActive(false);
  block_t = &tip.transform();
  return rod;
}

GameObject& BuildFloat(GameObject& world, std::string name, float x) {
  GameObject& f = Picture(world, std::move(name), "jji", {x, 400, -480}).gameObject();
  Picture(f, "line", "fishing_line", {0, 820, 1}, {2, 1600}, SpriteMode::Tiled);
  f.AddComponent<CircleCollider2D>(14.0f).isTrigger = true;
  f.AddComponent<jji>();
  f.SetActive(false);
  return f;
}

// The boat on the sea layer: picture, block node, drop point, rods and their floats. The rod tips
// stand over the floats (x 110 and 500), where passing fish cross.
Transform& BuildBoat(GameObject& sea, GameObject& world) {
  GameObject& sheep = Marker(sea, "sheep", {320, kWater, 20});
  GameObject& img = Marker(sheep, "img", {0, 0, 0});
  img.transform().localScale = {kBoatScale, kBoatScale, 1};
  img.AddComponent<Sprite>("sheep_1");
  GameObject& block_line = Marker(img, "block_line", {-6.5343f, 467.84f, 14});
  Picture(block_line, "img", "block", {0, 0, -1}, {30 / kBoatScale, 30 / kBoatScale});
  Marker(sheep, "ship_pos", {0, 60, 0});
  auto& boat = sheep.AddComponent<SheepManager>();
  boat.Rod_1 = &BuildRod(img, "rod_1", {-440, 200}, {-609.5f, 981.1f}, true, boat.rod_1_block_t);
  boat.Rod_2 = &BuildRod(img, "rod_2", {290, 200}, {609.5f, 981.1f}, false, boat.rod_2_block_t);
  boat.jji_1 = &BuildFloat(world, "jji_1", 110);
  boat.jji_2 = &BuildFloat(world, "jji_2", 500);
  return block_line.transform();
}

void BuildBackdrop(GameObject& bg_object, BGManager& bg) {
  // Rocks in two tiled layers, tall enough to stay in view however far the backdrop rises.
  GameObject& mount = Marker(bg_object, "mount", {320, -1800, 35});
  Color faint = Color::White().WithAlpha(77);
  Sprite& far =
      Picture(mount, "mount_2", "mount_2", {160, -350, 2}, {kWide, 4200}, SpriteMode::Tiled);
  Sprite& near = Picture(mount, "mount_1", "mount_1", {0, 0, 0}, {kWide, 4200}, SpriteMode::Tiled);
  far.color = faint;
  near.color = faint;
  bg.mount_t = &mount.transform();
  bg.mount_img_1 = &near;
  bg.mount_img_2 = &far;
}

void BuildHeights(GameObject& bg_object, BGManager& bg) {
  const char* const kLevels[] = {"level_1", "level_2", "level_3", "level_4"};
  for (int i = 0; i < 4; ++i) Marker(bg_object, kLevels[i], {0, 150.0f * (i + 1), 0}, kLevels[i]);
  Marker(bg_object, "level_1500", {0, 900, 0}, "level_1500");
  Marker(bg_object, "level_surface", {0, 0, 0}, "level_surface");
  // Rising objects start below the widest view, falling ones above it.
  bg.uprising_t = &Marker(bg_object, "uprising_pos", {320, -450, 0}).transform();
  bg.uprising_up_t = &Marker(bg_object, "uprising_up_pos", {320, 1250, 0}).transform();
  bg.hacho_pref = "Prefabs/world/hacho";
  bg.bubble_pref = "Prefabs/world/bubble";
  bg.line_pref = "Prefabs/world/line";
  bg.down_hacho_pref = "Prefabs/world/hacho_down";
  bg.down_bubble_pref = "Prefabs/world/bubble_down";
  bg.down_line_pref = "Prefabs/world/line_down";
}

void BuildFishZone(GameObject& world, FishManager& fish) {
  fish.fish_pos_bottom_t = &Marker(world, "fish_bottom", {320, 250, 0}).transform();
  fish.boss_pos_bottom_t = &Marker(world, "boss_pos", {320, 300, 0}).transform();
  fish.giftbox_high_t = &Marker(world, "giftbox_high", {320, 420, 0}).transform();
  Marker(world, "up_limit", {320, 760, 0});
  Marker(world, "no_where_pos", {320, 150, 0});
  // Fish become hittable once they touch these, at the left edge of the view on any screen; the
  // second serves the zoomed-out deepest steps.
  const struct {
    const char* name;
    Vec3 at;
    float height;
  } kZones[] = {{"left_box_col", {20, 480, 0}, 1400}, {"left_box_col_1", {-290, 350, 0}, 2000}};
  for (const auto& zone : kZones) {
    GameObject& z = Marker(world, zone.name, zone.at);
    z.AddComponent<BoxCollider2D>(Vec2{40, zone.height}).isTrigger = true;
    z.AddComponent<StartPos>().aLeft = true;
  }
  Picture(world, "boss_lair", "boss_lair", {320, -205, 33}, {kWide, 420});
  // The impact burst of the better harpoons.
  GameObject& effect = Picture(world, "effect_hit", "", {0, 0, -960}).gameObject();
  auto& burst = effect.AddComponent<SpriteAnimator>();
  AnimationClip clip;
  clip.name = "bag_attack_effect";
  clip.frames = {{"effect_hit_1", 0.05f},
                 {"effect_hit_2", 0.05f},
                 {"effect_hit_3", 0.05f},
                 {"effect_hit_4", 0.06f},
                 {"", 0.01f}};
  burst.AddClip(std::move(clip));
  fish.effect_animator = &burst;
}

void BuildCameraShake(Camera& camera, BGManager& bg) {
  auto& shake = camera.gameObject().AddComponent<SpriteAnimator>();
  AnimationClip clip;
  clip.name = "cam_hit";
  clip.keys = {
      {0, {}},   {0.04f, {9, -7, 0}}, {0.08f, {-7, 6, 0}}, {0.12f, {5, -4, 0}}, {0.16f, {-2, 2, 0}},
      {0.2f, {}}};
  shake.AddClip(std::move(clip));
  bg.cam_hit = &shake;
}

}  // namespace

void BuildWorld(LifeSceneParts& parts) {
  GameObject& world = *parts.world;
  BGManager& bg = *parts.bg;
  GameObject& bg_object = bg.gameObject();
  GameObject& sea = Marker(bg_object, "sea", {0, 0, 0});
  bg.sea_t = &sea.transform();
  BuildSurface(sea);
  Transform& block = BuildBoat(sea, world);
  BuildBackdrop(bg_object, bg);
  BuildHeights(bg_object, bg);
  BuildFishZone(world, *parts.fish);
  // The rope hangs from the boat's block node to the diver's hands; its node's depth is what the
  // diver changes when he moves in front.
  GameObject& mask = Marker(world, "rope_mask", {0, 0, 14});
  Sprite& rope = Picture(mask, "rope", "rope", {320, 600, 0}, {8, 100}, SpriteMode::Tiled);
  rope.gameObject().AddComponent<RopeLine>().top = &block;
  if (parts.world_camera) BuildCameraShake(*parts.world_camera, bg);
}

}  // namespace tolm
