// The play HUD of the tap handler: money and gem counters, the stock and energy bars, the gold
// gauge with its button and alarm, the five boost buttons, the fever glow, the short message
// popup and the dimming backdrop; also the play scene's music.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/Text.h"
#include "platform/ui/Buttondownclick.h"
#include "play/GoldFishTimer.h"
#include "play/TouchManager.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "shell/ComfortSettings.h"
#include "shell/CtrMomentMessagePop.h"
#include "shell/UIManager.h"
#include "state/Tags.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

constexpr Color kInk{20, 34, 51, 255};
constexpr Color kStockColor{64, 214, 232, 255};
constexpr Color kEnergyColor{255, 8, 228, 255};  // the idle colour crazy time goes back to
constexpr Color kGoldColor{255, 200, 40, 255};

GameObject& Node(Scene& scene, GameObject* parent, const char* name, Vec2 at, float z = 0) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().localPosition = {at.x, at.y, z};
  return object;
}

Sprite& AddSprite(GameObject& object, const char* art, Vec2 size, float slice = 0) {
  auto& sprite = object.AddComponent<Sprite>(art);
  sprite.size = size;
  if (slice > 0) {
    sprite.mode = SpriteMode::Sliced;
    sprite.slice = slice;
  }
  return sprite;
}

Text& AddText(GameObject& object, float size, TextAlign align = TextAlign::Center) {
  auto& text = object.AddComponent<Text>("", size);
  text.align = align;
  text.bold = true;
  text.outline = true;
  text.outlineColor = kInk;
  return text;
}

// A touch-down on `button` (a HUD control of `size`) calls the operation `message` of `target`.
void PressCalls(GameObject& button, Vec2 size, GameObject& target, const std::string& message) {
  button.SetTag(tags::kUI);
  button.AddComponent<BoxCollider2D>(size);
  auto& press = button.AddComponent<Buttondownclick>();
  press.targetObject = &target;
  press.messageName = message;
}

// A left-aligned number; the HUD frame draws its icon and frame.
Text& MakeCounter(Scene& scene, GameObject* hud, const char* name, const hud::Slot& slot) {
  Text& text = AddText(Node(scene, hud, name, slot.center), hud::kCounterSize, TextAlign::Left);
  text.box = slot.size;
  return text;
}

// A bar that fills from its left end: its pivot object is scaled in x, and the text "txt" (if
// any) sits in the middle. Returns the pivot.
GameObject& MakeBar(Scene& scene, GameObject* hud, const char* name, const hud::Slot& slot,
                    Color fill, bool with_text) {
  GameObject& root = Node(scene, hud, name, slot.center);
  AddSprite(Node(scene, &root, "bg", {}), "bar_bg", slot.size, 12);
  GameObject& pivot = Node(scene, &root, "fill", {-slot.size.x / 2, 0}, -1);
  Sprite& bar =
      AddSprite(Node(scene, &pivot, "img", {slot.size.x / 2, 0}), "bar_fill", slot.size, 12);
  bar.color = fill;
  if (with_text) AddText(Node(scene, &root, "txt", {}, -2), 20);
  return pivot;
}

void BuildGoldGauge(LifeSceneParts& parts, TouchManager& touch) {
  Scene& scene = *parts.scene;
  GameObject& gauge = Node(scene, parts.hud, "gold", hud::kGoldGauge.center);
  AddSprite(Node(scene, &gauge, "ring", {}, 1), "gauge_ring", hud::kGoldGauge.size);
  Sprite& fill = AddSprite(Node(scene, &gauge, "cooldown", {}), "gauge_fill", hud::kGoldGauge.size);
  fill.fill = FillMethod::Radial360;
  fill.fillAmount = 0;
  fill.color = kGoldColor;
  AddSprite(Node(scene, &gauge, "icon", {}, -1), "icon_gold_fever", {56, 56});
  Vec2 alarm_at = hud::kGoldAlarm.center - hud::kGoldGauge.center;
  GameObject& alarm = Node(scene, &gauge, "alarm", alarm_at, -2);
  AddSprite(alarm, "alarm", hud::kGoldAlarm.size);
  alarm.SetActive(false);

  auto& timer = gauge.AddComponent<GoldFishTimer>();
  timer.AlarmObj = &alarm;
  timer.aTouchManager = &touch;
  timer.aBGManager = parts.bg;
  touch.aGoldFishTimer = &timer;
  PressCalls(gauge, hud::kGoldGauge.size, gauge, "GoldFeverStart");
}

const char* const kBoostFaces[6] = {
    "", "boost_power_2", "boost_power_5", "boost_power_10", "boost_auto_1", "boost_auto_3"};

void BuildBoosts(LifeSceneParts& parts, TouchManager& touch) {
  Scene& scene = *parts.scene;
  // The dive HUD puts this panel under its item button, which shows and hides it.
  GameObject& panel = Node(scene, parts.hud, "boost_panel", {});
  for (int n = 1; n <= 5; ++n) {
    std::string name = "boost_" + std::to_string(n);
    GameObject& button = Node(scene, &panel, name.c_str(), {hud::kBoostX[n], hud::kBoostRowY});
    GameObject& idle = Node(scene, &button, "a", {});
    AddSprite(idle, kBoostFaces[n], hud::kBoostSize);
    GameObject& running = Node(scene, &button, "b", {});
    AddSprite(running, "boost_running", hud::kBoostSize);
    Text& count = AddText(Node(scene, &running, "txt", {0, 2}, -1), 28);
    running.SetActive(false);
    // The faces draw what each boost is; the label hangs under the button in small type, so it
    // names the boost while its countdown runs too.
    Text& label = AddText(Node(scene, &button, "label", {0, -hud::kBoostSize.y / 2 - 1}, -1),
                          hud::kBoostLabelSize);
    label.anchor = TextAnchor::Top;
    label.lineSpacing = 1.0f;
    label.box = hud::kBoostLabelBox;
    touch.time_a[n] = &idle;
    touch.time_b[n] = &running;
    touch.time_txt[n] = &count;
    touch.item_txt[n] = &label;
    PressCalls(button, hud::kBoostSize, touch.gameObject(), "item_" + std::to_string(n));
  }
}

// A warm frame around the screen that breathes while a fever runs (glows steadily under reduced
// motion); its middle stays clear.
GameObject& BuildFeverGlow(LifeSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& glow = Node(scene, parts.hud, "fever", {320, 480}, 50);
  AddSprite(glow, "fever_glow", {640, 960});
  auto& animator = glow.AddComponent<SpriteAnimator>();
  AnimationClip pulse;
  pulse.name = "pulse";
  pulse.loop = true;
  pulse.tint = true;
  pulse.keys = {{0.0f, {}, {1, 1, 1}, 0, Color{255, 255, 255, 255}},
                {0.45f, {}, {1.03f, 1.03f, 1}, 0, Color{255, 236, 170, 150}},
                {0.9f, {}, {1, 1, 1}, 0, Color{255, 255, 255, 255}}};
  animator.AddClip(std::move(pulse));
  animator.Play("pulse");
  glow.AddComponent<SteadyGlow>();  // no pulse under reduced motion
  glow.SetActive(false);
  return glow;
}

GameObject& BuildMessagePopup(LifeSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& pop =
      Node(scene, parts.screens, "MomentMessagePop", hud::kMessage.center, hud::kMessageZ);
  AddSprite(pop, "message_box", hud::kMessage.size, 30);
  Text& text = AddText(Node(scene, &pop, "txt", {}, -1), 26);
  text.wrapWidth = hud::kMessage.size.x - 40;
  text.outline = false;
  pop.AddComponent<CtrMomentMessagePop>();
  pop.SetActive(false);
  return pop;
}

GameObject& BuildBackdrop(LifeSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& back =
      Node(scene, parts.screens, "Back_ui", {320, 480}, (hud::kScreenZ + hud::kDialogZ) / 2);
  // It dims the world behind a confirmation popup and keeps taps off the water.
  back.SetTag(tags::kUI);
  AddSprite(back, "dim", {640, 960}).color = Color{0, 0, 0, 150};
  back.AddComponent<BoxCollider2D>(Vec2{640, 960});
  back.SetActive(false);
  return back;
}

// The play scene's own music: a plain looping source, apart from the sound manager. The time mode
// switches it off while its music plays and the settings mute it.
void BuildSceneMusic(LifeSceneParts& parts) {
  GameObject& music = parts.scene->CreateObject("SceneMusic");
  auto& source = music.AddComponent<AudioSource>("bgm_main", true);
  source.SetVolume(0.7f);
  source.SetPlayOnAwake(true);
  if (parts.fish) parts.fish->bgm = &source;
}

}  // namespace

void BuildPlayHud(LifeSceneParts& parts) {
  Scene& scene = *parts.scene;
  TouchManager& touch = *parts.touch;
  touch.MainCamera = parts.world_camera;

  touch.coin_txt = &MakeCounter(scene, parts.hud, "coin_txt", hud::kCoinText);
  touch.bosuk_txt = &MakeCounter(scene, parts.hud, "bosuk_txt", hud::kGemText);
  touch.energy_t_jaksal =
      &MakeBar(scene, parts.hud, "jaksal_bar", hud::kStockBar, kStockColor, true);
  touch.energy_t = &MakeBar(scene, parts.hud, "energy_bar", hud::kEnergyBar, kEnergyColor, false);
  touch.energy_t->transform().localScale = touch.FVector;

  BuildGoldGauge(parts, touch);
  BuildBoosts(parts, touch);
  touch.Fever = &BuildFeverGlow(parts);
  touch.MomentMessagePopObj = &BuildMessagePopup(parts);
  if (parts.ui) parts.ui->MomentMessagePopObj = touch.MomentMessagePopObj;
  touch.Back_ui = &BuildBackdrop(parts);
  BuildSceneMusic(parts);
}

}  // namespace tolm
