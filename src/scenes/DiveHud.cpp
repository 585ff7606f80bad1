// The dive's HUD: depth, oxygen gauge, the dive, depth-select, Up and Next buttons, the item
// button that holds the boost panel, target and goal texts, catch counter, the health bar of the
// targeted fish, the time-mode panel and the boat-storage text. Positions come from HudLayout.h.
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"
#include "world/BGManager.h"
#include "world/FishManager.h"
#include "world/O2Timer.h"

namespace tolm {

namespace {

// Keeps an object shown exactly while another is: the catch count belongs with the step's goal,
// which the dive controller shows on arrival and hides when the diver moves on or rises. It sits
// on an object that stays shown, since a hidden object's components do not run.
class ShownWith : public Component {
 public:
  ShownWith(GameObject& follower, GameObject& leader) : follower_(follower), leader_(leader) {}
  void LateUpdate() override {
    if (follower_.activeSelf() != leader_.activeSelf()) follower_.SetActive(leader_.activeSelf());
  }

 private:
  GameObject& follower_;
  GameObject& leader_;
};

kit::LabelStyle Style(float size, bool bold = false, TextAlign align = TextAlign::Center) {
  kit::LabelStyle style;
  style.size = size;
  style.bold = bold;
  style.outline = true;
  style.align = align;
  return style;
}

// A label at its slot, which is also the room it may grow into at a larger text size.
Text& Caption(GameObject& parent, std::string name, const hud::Slot& slot, float size,
              TextAlign align = TextAlign::Center) {
  Text& text = kit::Label(parent, std::move(name), "", slot.center, Style(size, true, align));
  text.box = slot.size;
  return text;
}

// A bar that fills from its left edge: the returned node is scaled along x (0..1); its picture is
// drawn twice as tall because the bars are kept at a y scale of 0.5.
GameObject& Bar(GameObject& parent, std::string name, Vec2 center, Vec2 size, Color fill) {
  GameObject& frame = kit::Node(parent, std::move(name), center);
  Sprite& back = kit::Image(frame, "bg", "bar_bg", {0, 0}, size);
  back.mode = SpriteMode::Sliced;
  back.slice = 12;
  GameObject& grow = kit::Node(frame, "fill", {-size.x / 2, 0}, -1);
  Sprite& bar = kit::Image(grow, "img", "bar_fill", {size.x / 2, 0}, {size.x, size.y * 2}, fill);
  bar.mode = SpriteMode::Sliced;
  bar.slice = 12;
  return grow;
}

GameObject& ActionButton(GameObject& hud, std::string name, const hud::Slot& slot,
                         const char* sprite, GameObject* target, std::string op, std::string param,
                         Text*& label, float text_size) {
  GameObject& button = kit::IconButton(hud, std::move(name), sprite, slot.center, slot.size, target,
                                       std::move(op), std::move(param));
  if (std::string(sprite) == "btn") {
    auto* face = button.GetComponent<Sprite>();
    face->mode = SpriteMode::Sliced;
    face->slice = 24;
  }
  label = &kit::Label(button, "txt", "", {0, 0}, Style(text_size, true));
  label->transform().localPosition.z = -1;
  return button;
}

void BuildButtons(LifeSceneParts& parts, GameObject& hud, BGManager& bg) {
  GameObject* bg_object = &bg.gameObject();
  GameObject* ui_object = parts.ui ? &parts.ui->gameObject() : nullptr;
  bg.down_btn = &ActionButton(hud, "dive_btn", hud::kDiveButton, "btn_round", bg_object,
                              "SetBestDeepPos", "", bg.down_btn_txt, 26);
  bg.down_step_by_step_btn =
      &ActionButton(hud, "depth_select_btn", hud::kDepthSelectButton, "btn_round", ui_object,
                    "select_deep", "", bg.down_step_by_step_btn_txt, 20);
  bg.down_step_by_step_btn->SetActive(false);
  bg.up_btn = &ActionButton(hud, "up_btn", hud::kUpButton, "btn", bg_object, "GoUpSea", "button",
                            bg.left_btn_txt_1, 26);
  bg.next_btn = &ActionButton(hud, "next_btn", hud::kNextButton, "btn", bg_object, "SetNextPos", "",
                              bg.left_btn_txt_2, 26);
  bg.up_btn->SetActive(false);
  bg.next_btn->SetActive(false);
  // The item button holds the boost panel built with the play HUD.
  GameObject& item = kit::Node(hud, "item_btn", {0, 0});
  if (GameObject* boosts = hud.FindChild("boost_panel")) boosts->SetParent(&item);
  item.SetActive(false);
  bg.item_btn = &item;
}

void BuildOxygen(GameObject& hud, BGManager& bg) {
  GameObject& gauge = kit::Node(hud, "o2", hud::kO2Gauge.center);
  // The tank is a light-blue disc; the used part darkens it clockwise from the top.
  kit::Image(gauge, "ring", "gauge_ring", {0, 0}, hud::kO2Gauge.size);
  Sprite& tank = kit::Image(gauge, "tank", "gauge_fill", {0, 0}, hud::kO2Gauge.size * 0.84f,
                            Color{72, 196, 255, 255});
  tank.transform().localPosition.z = -0.5f;
  Sprite& used = kit::Image(gauge, "cooldown", "gauge_fill", {0, 0}, hud::kO2Gauge.size * 0.84f,
                            Color{16, 24, 44, 225});
  used.transform().localPosition.z = -1;
  used.fill = FillMethod::Radial360;
  used.fillAmount = 0;
  bg.o2_txt = &kit::Label(gauge, "txt", "", {0, 0}, Style(20, true));
  bg.o2_txt->transform().localPosition.z = -2;
  bg.aO2Timer = &gauge.AddComponent<O2Timer>();
}

// The step's texts, left-aligned under the gauges: the goal and the catch count beside the diver,
// the target's name with the health bar of the fish being shot in the wide row under him.
void BuildFishTexts(GameObject& hud, BGManager& bg, FishManager& fish) {
  bg.fish_target_txt = &Caption(hud, "target_txt", hud::kTargetText, 20, TextAlign::Left);
  bg.target_limit_txt = &Caption(hud, "goal_txt", hud::kGoalText, 20, TextAlign::Left);
  bg.fish_target_txt->gameObject().SetActive(false);
  bg.target_limit_txt->gameObject().SetActive(false);
  fish.kill_num_txt = &Caption(hud, "catch_txt", hud::kCatchText, 20, TextAlign::Left);
  GameObject& catches = fish.kill_num_txt->gameObject();
  catches.SetActive(false);
  hud.AddComponent<ShownWith>(catches, bg.target_limit_txt->gameObject());
  // The health bar belongs to the step: it shows and hides with the target text.
  GameObject& target = bg.fish_target_txt->gameObject();
  GameObject& health = Bar(target, "health_bar", hud::kHealthBar.center - hud::kTargetText.center,
                           hud::kHealthBar.size, Color{235, 64, 64, 255});
  health.transform().localScale = fish.FVector;
  fish.energy_t = &health;
  fish.energy_txt = &kit::Label(*health.parent(), "txt", "", {0, 0}, Style(16, true));
  fish.energy_txt->transform().localPosition.z = -2;
}

// The time mode's countdown, on the right beside the diver where the eye finds it at once: the
// caption, the seconds in large yellow figures, and the bar of the time left.
void BuildTimePanel(GameObject& hud, BGManager& bg, FishManager& fish) {
  const hud::Slot& slot = hud::kTimePanel;
  GameObject& panel = kit::Node(hud, "time_panel", slot.center);
  Sprite& frame = kit::Panel(panel, "frame", "panel_dark", {0, 0}, slot.size);
  frame.transform().localPosition.z = 1;
  const float h = slot.size.y / 2;
  bg.intime_txt = &kit::Label(panel, "caption", "", {0, h - 22}, Style(16, true));
  bg.intime_txt->wrapWidth = slot.size.x - 16;
  kit::LabelStyle count = Style(30, true);
  count.color = Color{255, 214, 64, 255};
  fish.timer_txt = &kit::Label(panel, "timer_txt", "", {0, -4}, count);
  GameObject& bar =
      Bar(panel, "time_bar", {0, -h + 18}, {slot.size.x - 28, 12}, Color{255, 210, 70, 255});
  bar.transform().localScale = fish.FVectorTime;
  fish.energy_t_time = &bar;
  panel.SetActive(false);
}

}  // namespace

void BuildDiveHud(LifeSceneParts& parts) {
  GameObject& hud = *parts.hud;
  BGManager& bg = *parts.bg;
  FishManager& fish = *parts.fish;
  bg.deep_txt = &Caption(hud, "depth_txt", hud::kDepthText, 32, TextAlign::Left);
  BuildOxygen(hud, bg);
  BuildButtons(parts, hud, bg);
  BuildFishTexts(hud, bg, fish);
  BuildTimePanel(hud, bg, fish);
  bg.total_catch_fish_txt = &Caption(hud, "storage_txt", hud::kStorageText, 20, TextAlign::Right);
  // The two labels shown at the surface sit on white clouds and sails: a heavier outline.
  bg.deep_txt->outlineWidth = 3;
  bg.total_catch_fish_txt->outlineWidth = 3;
  // Where flying coins and gems land: the money and gem icons of the top bar.
  fish.coin_ui_t = &kit::Node(hud, "coin_ui_pos", hud::kCoinIcon.center).transform();
  fish.bosuk_ui_t = &kit::Node(hud, "bosuk_ui_pos", hud::kGemIcon.center).transform();
}

}  // namespace tolm
