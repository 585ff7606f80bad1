/*
 * Builds a small demonstration scene in code and keeps a few parts of it moving.
 * RegisterShowcaseScenes hands BuildShowcase to the scene under a name; the builder makes two
 * object trees, a world and a HUD, each with its own camera. The small helpers create a named
 * object, position it and attach a sprite or a label, returning the component so that the caller
 * can adjust it. A motion component on the world root keeps plain pointers to two fish and two HUD
 * fills and changes them on each update.
 */
#include "Showcase.h"

#include <cmath>
#include <tuple>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace tolm {

namespace {

// Moves the showcase a little so that a running window visibly lives: fish swim to and fro,
// the gauges fill and empty. Back (Escape) quits.
class ShowcaseMotion : public Component {
 public:
  // These pointers are borrowed from objects the scene creates. Update skips one that is null, so
  // the component also works partly wired.
  GameObject* fish = nullptr;
  GameObject* big_fish = nullptr;
  Sprite* bar = nullptr;
  Sprite* gauge = nullptr;

  void Update() override {
    float t = scene().clock().time();
    if (fish) {
      // x swings between 100 and 540 around the middle, 320, once in about 10.5 seconds.
      fish->transform().localPosition.x = 320 + 220 * std::sin(t * 0.6f);
      // The cosine has the sign of the sideways speed, so the fish turns round exactly at the ends
      // of its path: at t = 0 it moves right and the angle is 0.
      fish->transform().localEulerAngles.y = std::cos(t * 0.6f) >= 0 ? 0 : 180;
    }
    // Only z is written, so the half turn about y given by BuildShowcase stays.
    if (big_fish) big_fish->transform().localEulerAngles.z = 6 * std::sin(t * 1.3f);
    if (bar) bar->fillAmount = 0.5f + 0.5f * std::sin(t * 0.8f);
    // Rises by a tenth per second and drops to empty at full: 0.7 at t = 0, 0.8 after one second,
    // back to 0 at three.
    if (gauge) gauge->fillAmount = std::fmod(0.7f + t * 0.1f, 1.0f);
    if (scene().input().keyWentDown(Key::Back))
      if (Application* app = scene().services().app) app->Quit();
  }
};

GameObject& Place(Scene& s, const std::string& name, Vec3 at, GameObject* parent = nullptr) {
  GameObject& o = s.CreateObject(name, parent);
  o.transform().localPosition = at;
  return o;
}

// The sprite's name also becomes the object's name.
Sprite& AddSprite(Scene& s, const std::string& sprite, Vec3 at, GameObject* parent = nullptr) {
  return Place(s, sprite, at, parent).AddComponent<Sprite>(sprite);
}

Text& AddLabel(Scene& s, const std::string& text, float size, Vec3 at, GameObject* parent) {
  return Place(s, "label", at, parent).AddComponent<Text>(text, size);
}

void BuildShowcase(Scene& s) {
  GameObject& world = Place(s, "world", {});
  GameObject& camera = Place(s, "Main Camera", {0, 0, -1000}, &world);
  camera.AddComponent<Camera>();

  // Backdrops repeat sideways, so a wider window than 2:3 still sees sky and sea.
  for (auto [name, y, h] : {std::tuple{"sky", 720.0f, 480.0f}, {"sea", 480.0f - 800, 1600.0f}}) {
    // Taken from their centres, the sky covers y 480 to 960 and the sea -1120 to 480, so they meet
    // at 480, where the wave strip is laid over the seam.
    Sprite& backdrop = AddSprite(s, name, {320, y, 20}, &world);
    backdrop.mode = SpriteMode::Tiled;
    backdrop.size = {3 * 640, h};
  }
  AddSprite(s, "sun", {560, 770, 19}, &world);
  AddSprite(s, "cloud_1", {470, 680, 18}, &world);
  AddSprite(s, "cloud_2", {130, 630, 18}, &world).color = {255, 255, 255, 200};
  Sprite& whale = AddSprite(s, "bfish_74", {300, 300, 15}, &world);
  whale.color = {90, 130, 170, 255};  // far away, in the blue
  whale.transform().localScale = {0.55f, 0.55f, 1};
  AddSprite(s, "sheep_4", {320, 545, 6}, &world);
  Sprite& wave = AddSprite(s, "wave", {320, 480, 5}, &world);
  wave.mode = SpriteMode::Tiled;
  wave.size = {3 * 640, 60};
  Sprite& rope = AddSprite(s, "rope", {320, 400, 4}, &world);
  rope.mode = SpriteMode::Tiled;
  rope.size = {8, 180};
  GameObject& diver = AddSprite(s, "char_1", {320, 250, 3}, &world).gameObject();
  // The position is relative to the diver, its parent.
  AddSprite(s, "char_gun", {-10, 20, -0.1f}, &diver).transform().localEulerAngles.z = -20;
  Sprite& fish = AddSprite(s, "sfish_12", {320, 360, 2}, &world);
  Sprite& big_fish = AddSprite(s, "bfish_43", {470, 150, 2}, &world);
  big_fish.transform().localEulerAngles.y = 180;  // swims left

  // The HUD on the UI layer, seen by its own fixed camera.
  GameObject& hud = Place(s, "HUD", {});
  hud.SetLayer(Layer::UI);
  Place(s, "UI Camera", {0, 0, -1000}, &hud).AddComponent<Camera>().layer = Layer::UI;
  Sprite& panel = AddSprite(s, "panel", {320, 875, 0}, &hud);
  panel.mode = SpriteMode::Sliced;
  panel.slice = 40;
  panel.size = {600, 150};
  Text& title = AddLabel(s, "하르벤 키우기", 44, {320, 905, 0}, &hud);
  title.bold = true;
  title.color = {255, 236, 120, 255};
  title.outline = true;
  title.outlineColor = {20, 34, 51, 255};
  AddLabel(s, "THE TOLM KING", 26, {320, 852, 0}, &hud).color = {230, 240, 255, 255};
  AddSprite(s, "icon_coin", {60, 770, 0}, &hud).size = {44, 44};
  Text& money = AddLabel(s, "<color=#F2FF00>1234만 5678</color>원", 30, {92, 770, 0}, &hud);
  money.align = TextAlign::Left;
  money.outline = true;
  AddSprite(s, "gem", {60, 720, 0}, &hud);
  Text& gems = AddLabel(s, "<color=#7FD8FF>250</color> gems", 30, {92, 720, 0}, &hud);
  gems.align = TextAlign::Left;
  gems.outline = true;

  AddSprite(s, "bar_bg", {200, 110, 0}, &hud).size = {300, 28};
  Sprite& bar = AddSprite(s, "bar_fill", {200, 110, 0}, &hud);
  bar.mode = SpriteMode::Sliced;
  bar.slice = 12;
  bar.size = {300, 28};
  bar.color = {90, 220, 120, 255};
  bar.fill = FillMethod::Horizontal;
  // Equals what ShowcaseMotion computes at t = 0, as does the gauge's 0.7, so neither jumps when
  // motion starts there.
  bar.fillAmount = 0.5f;
  AddLabel(s, "O2 50%", 18, {200, 110, 0}, &hud).outline = true;
  AddSprite(s, "gauge_ring", {540, 110, 0}, &hud);
  Sprite& gauge = AddSprite(s, "gauge_fill", {540, 110, 0}, &hud);
  gauge.color = {255, 190, 60, 255};
  gauge.fill = FillMethod::Radial360;
  gauge.fillAmount = 0.7f;
  Text& info =
      AddLabel(s,
               "<color=#FFFA00>Goggles </color><color=#0CD94D><size=21>(Harpoon power "
               "x1.5↑)</size></color>\n물안경 <size=21>(작살파워를 1.5배로 높혀준다)</size>",
               24, {320, 190, 0}, &hud);
  info.wrapWidth = 560;
  info.outline = true;
  AddLabel(s, "Engine showcase: the game's scenes are not wired in yet", 16, {320, 30, 0}, &hud)
      .color = {200, 210, 220, 255};

  auto& motion = world.AddComponent<ShowcaseMotion>();
  motion.fish = &fish.gameObject();
  motion.big_fish = &big_fish.gameObject();
  motion.bar = &bar;
  motion.gauge = &gauge;
  // The roots are committed last, once their children exist and the motion has its pointers.
  s.Commit(world);
  s.Commit(hud);
}

}  // namespace

// The returned name must match the registered one, since a caller can use it to load the scene.
std::string RegisterShowcaseScenes(Scene& scene, const LaunchOptions& /*options*/) {
  LogInfo("the game scenes are not wired into this program yet; showing the engine showcase");
  scene.RegisterScene("Showcase", BuildShowcase);
  return "Showcase";
}

}  // namespace tolm
