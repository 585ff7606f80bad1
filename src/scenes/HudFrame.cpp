// The HUD's frame: the top bar with the counter frames and the top buttons, the bottom bar with
// its five tabs, the two badges, the item-panel toggle, BannerZon and the camera helpers.
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "screens/ScreenKit.h"
#include "shell/CtrlCamZoomMove.h"
#include "shell/PinchZoom.h"
#include "shell/UIManager.h"
#include "world/BGManager.h"

namespace tolm {

namespace {

using hud::Slot;

// A 9-slice strip for the counters (the panels need 80 units; these are slimmer).
Sprite& CounterFrame(GameObject& parent, const char* name, Vec2 center, Vec2 size) {
  return kit::Sliced(parent, name, "bar_bg", center, size, 12);
}

// A round button with an icon on it.
GameObject& RoundButton(GameObject& parent, const char* name, const char* icon, const Slot& slot,
                        GameObject* target, const char* op) {
  GameObject& button =
      kit::IconButton(parent, name, "btn_round", slot.center, slot.size, target, op);
  kit::Image(button, "icon", icon, {0, 2}, slot.size * 0.72f);
  return button;
}

GameObject& Badge(GameObject& button, const char* name, Vec2 offset) {
  GameObject& badge =
      kit::Image(button, name, "badge", offset, hud::kBadgeOffset.size).gameObject();
  badge.SetActive(false);
  return badge;
}

Text& TabLabel(GameObject& tab, const char* korean, const char* english) {
  Text& label =
      kit::Label(tab, "txt", "", {0, -15}, {.size = 19, .color = kit::kInkColor, .bold = true});
  if (korean) kit::Bilingual(label, korean, english);
  return label;
}

// A bar's panel from `edge` (its inner edge on the design) outwards by `depth`, wider than the
// design, so a window of another shape sees no world beside or beyond the bar.
void BarPanel(GameObject& parent, const char* name, float edge, float depth) {
  kit::Panel(parent, name, "panel_dark", {320, edge + depth / 2},
             {hud::kBarSpan, std::fabs(depth)});
}

void BuildTopBar(LifeSceneParts& parts, GameObject& hud, GameObject& ui) {
  GameObject& top = kit::Node(hud, "top", {0, 0});
  const float top_edge = hud::kTopBar.center.y - hud::kTopBar.size.y / 2;
  BarPanel(top, "top_bar", top_edge, 600);
  CounterFrame(top, "coin_frame", {187, hud::kCoinIcon.center.y}, {334, 40});
  kit::Image(top, "coin_icon", "icon_coin", hud::kCoinIcon.center, hud::kCoinIcon.size);
  CounterFrame(top, "gem_frame", {108, hud::kGemIcon.center.y}, {176, 40});
  kit::Image(top, "gem_icon", "icon_gem", hud::kGemIcon.center, hud::kGemIcon.size);

  GameObject& plus = kit::IconButton(top, "plus", "btn_round", hud::kExchangeButton.center,
                                     hud::kExchangeButton.size, &ui, "jaehwa_plus");
  kit::Label(plus, "txt", "+", {0, 2}, {.size = 30, .color = kit::kInkColor, .bold = true});

  GameObject& mission =
      RoundButton(top, "mission", "icon_mission", hud::kMissionButton, &ui, "mission");
  parts.ui->Mission_Bet_Obj = &Badge(mission, "Mission_Bet_Obj", hud::kBadgeOffset.center);
  RoundButton(top, "map", "icon_map", hud::kMapButton, &ui, "map");
  RoundButton(top, "rank", "icon_rank", hud::kRankButton, &ui, "Rank");
  RoundButton(top, "settings", "icon_settings", hud::kSettingsButton, &ui, "env");

  GameObject& free_gem =
      RoundButton(hud, "free_gem", "icon_free_gem", hud::kFreeGemButton, &ui, "FreeBosuk");
  Text& caption =
      kit::Label(hud, "free_timer_txt", "", hud::kFreeGemCaption.center,
                 {.size = 20, .color = kit::kTitleColor, .bold = true, .outline = true});
  caption.box = hud::kFreeGemCaption.size;
  (void)free_gem;
  parts.ui->free_timer_txt = &caption;
  parts.bg->free_bosuk_txt = &caption;
}

void BuildBottomBar(LifeSceneParts& parts, GameObject& hud, GameObject& ui) {
  GameObject& bottom = kit::Node(hud, "bottom", {0, 0});
  BarPanel(bottom, "bottom_bar", hud::kBottomBar.center.y + hud::kBottomBar.size.y / 2, -600);
  struct Tab {
    const char* key;
    const char* icon;
  };
  constexpr Tab kTabs[] = {{"info", "icon_info"},
                           {"upgrade", "icon_upgrade"},
                           {"dogu", "icon_tools"},
                           {"item", "icon_heritage"},
                           {"store", "icon_store"}};
  for (int i = 0; i < 5; ++i) {
    const Tab& tab = kTabs[i];
    GameObject& button = kit::Button(
        bottom, tab.key, {hud::kBottomX[i + 1], hud::kBottomBar.center.y}, hud::kBottomButtonSize,
        &ui, "hadan_button", tab.key, kit::Press::Down, kit::kAffordable);
    kit::Image(button, "icon", tab.icon, {0, 17}, {40, 40});
    // The depth controller writes the first four labels; the store's is a fixed pair.
    if (i < 4)
      parts.bg->hadan_btn_txt[static_cast<size_t>(i + 1)] = &TabLabel(button, nullptr, nullptr);
    else
      TabLabel(button, "상점", "Store");
    if (i == 1) parts.ui->Upgrade_Bet_Obj = &Badge(button, "Upgrade_Bet_Obj", {48, 28});
  }
}

void BuildItemToggle(LifeSceneParts& parts, GameObject& hud, GameObject& ui) {
  GameObject& toggle = kit::Node(hud, "ItemShowBtn", hud::kItemToggle.center);
  // "a" is the open look: pressing it closes the panel; "b" the closed look opens it.
  const Vec2 size = hud::kItemToggle.size;
  GameObject& open =
      kit::IconButton(toggle, "a", "toggle_a", {0, 0}, size, &ui, "item_show", "false");
  GameObject& closed =
      kit::IconButton(toggle, "b", "toggle_b", {0, 0}, size, &ui, "item_show", "true");
  // The caption hangs just under the button, clear of the bottom bar.
  const kit::LabelStyle caption{.size = 17, .color = Color::White(), .bold = true, .outline = true};
  const Vec2 under{0, -size.y / 2 - 10};
  parts.bg->close_btn_txt_1 = &kit::Label(open, "txt", "", under, caption);
  parts.bg->close_btn_txt_2 = &kit::Label(closed, "txt", "", under, caption);
  closed.SetActive(false);
  parts.ui->ItemShowBtn = &toggle;
}

void BuildBanner(LifeSceneParts& parts) {
  GameObject& banner = kit::Node(*parts.screens, "BannerZon", {0, 0}, hud::kBannerZ);
  kit::Sliced(banner, "strip", "banner", hud::kBanner.center, hud::kBanner.size, 20);
  kit::Bilingual(kit::Label(banner, "txt", "", hud::kBanner.center,
                            {.size = 20, .color = kit::kTitleColor, .bold = true, .outline = true}),
                 "깊이 잠수할수록 보석 한 개의 값이 커집니다",
                 "The deeper you dive, the more each gem is worth");
  banner.SetActive(false);
  parts.ui->BannerZon = &banner;
}

void BuildCameraHelpers(LifeSceneParts& parts) {
  GameObject& camera = parts.world_camera->gameObject();
  parts.ui->aPinchZoom = &camera.AddComponent<PinchZoom>();
  camera.AddComponent<CtrlCamZoomMove>().aZoomCam = parts.world_camera;
}

}  // namespace

void BuildHudFrame(LifeSceneParts& parts) {
  GameObject& ui = parts.ui->gameObject();
  BuildTopBar(parts, *parts.hud, ui);
  BuildBottomBar(parts, *parts.hud, ui);
  BuildItemToggle(parts, *parts.hud, ui);
  BuildBanner(parts);
  BuildCameraHelpers(parts);
}

}  // namespace tolm
