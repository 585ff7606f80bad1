// The upgrade screen: ten rows in a scrolling list, each with its level, explanation and value
// lines, a single-upgrade button with the price, and on the auto-run rows the x50 and x100
// buttons.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/ScrollView.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/ProgressScreens.h"
#include "screens/ScreenKit.h"
#include "screens/UpgradePop.h"
#include "shell/UIManager.h"

namespace tolm {

namespace {

// Distance from one row to the next; the row panel is 116 tall, which leaves a gap of 8.
constexpr float kRowHeight = 124;
// The visible window of the list. At 606 high it shows a little under five rows.
constexpr Vec2 kViewport{572, 606};

// Builds one multi-upgrade button and stores its caption in `state`: a count of 50 goes to
// hit_txt, another count to hit_100_txt. For row 3 and count 50 the screen is sent
// "AutoUprade_3_50". The caller stores the returned face.
Sprite* AutoButton(GameObject& row, UpgradePop::Row& state, GameObject& screen, int n, int count,
                   float x) {
  const std::string suffix = "_" + std::to_string(count);
  GameObject& button =
      kit::Button(row, "upgrade_btn_" + std::to_string(n) + suffix, {x, -30}, {84, 48}, &screen,
                  "AutoUprade_" + std::to_string(n) + suffix, {}, kit::Press::Release);
  // The x50 label keeps the plain name (hit_N_txt); the x100 one is hit_N_100_txt.
  const std::string label_name = "hit_" + std::to_string(n) + (count == 50 ? "" : suffix) + "_txt";
  Text& label = kit::Label(button, label_name, "", {0, 1},
                           {.size = 17, .color = kit::kInkColor, .bold = true});
  (count == 50 ? state.hit_txt : state.hit_100_txt) = &label;
  return button.GetComponent<Sprite>();
}

void BuildRow(GameObject& content, GameObject& screen, UpgradePop::Row& state, int n) {
  const UpgradeRow& rule = UpgradeRowOf(n);
  // Rows count from 1 and run down from the top of the window: row 1 is centred at y = 303 - 62 =
  // 241, row 2 at 117, row 10 at -875.
  const float y = kViewport.y / 2 - kRowHeight / 2 - (n - 1) * kRowHeight;
  GameObject& row = kit::Node(content, "row_" + std::to_string(n), {0, y});
  kit::Panel(row, "bg", "panel_dark", {0, 0}, {556, 116});
  kit::Image(row, "icon", rule.icon, {-242, 16}, {48, 48});
  const float left = -212;
  state.lv_txt =
      &kit::Label(row, rule.lv_txt, "", {left, 36},
                  {.size = 19, .align = TextAlign::Left, .color = kit::kTitleColor, .bold = true});
  state.explain_txt =
      &kit::Label(row, rule.explain_txt, "", {left, 4},
                  {.size = 15, .align = TextAlign::Left, .wrap = 300, .color = kit::kSoftColor});
  state.value_txt = &kit::Label(row, rule.value_txt, "", {left, -34},
                                {.size = 19, .align = TextAlign::Left, .bold = true});

  // On auto-run rows the price button moves up to make room. It then spans y = -6 to 50, the x50
  // and x100 buttons span -54 to -6, and together those two cover the same width, x = 104 to 276.
  const Vec2 single_at = rule.auto_run ? Vec2{190, 22} : Vec2{190, 0};
  // The spelling "Uprade_" is part of the call name, so it has to stay the same as the name the
  // screen answers to.
  GameObject& single = kit::Button(row, "upgrade_btn_" + std::to_string(n), single_at, {172, 56},
                                   &screen, "Uprade_" + std::to_string(n), {}, kit::Press::Release);
  kit::Image(single, "img", rule.currency == Currency::Money ? "icon_coin" : "icon_gem", {-62, 0},
             {30, 30});
  state.price_txt = &kit::Label(single, rule.price_txt, "", {14, 0},
                                {.size = 21, .color = kit::kInkColor, .bold = true});
  state.upgrade_btn_img = single.GetComponent<Sprite>();
  // On the other rows the x50 and x100 fields of `state` are left untouched, so code that uses
  // them must first check the row's auto_run.
  if (!rule.auto_run) return;
  state.upgrade_btn_50_img = AutoButton(row, state, screen, n, 50, 146);
  state.upgrade_btn_100_img = AutoButton(row, state, screen, n, 100, 234);
}

}  // namespace

void BuildUpgradeScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen =
      ProgressScreen(parts, "UpgradePop", hud::kBottomScreenZ, "hadan_button_x");
  auto& pop = screen.root->AddComponent<UpgradePop>();
  pop.title_txt = screen.title;

  // The rows scroll inside a clipped window under the title.
  GameObject& list = kit::Node(*screen.panel, "rows", {0, -34});
  // The rows hang under `content`, not under `list`, so the view can move them together while the
  // window stays in place.
  GameObject& content = kit::Node(list, "content", {0, 0});
  // Rows are stored from index 1; pop.rows[0] is not filled here.
  for (int n = 1; n <= kUpgradeRows; ++n) BuildRow(content, *screen.root, pop.rows[n], n);
  auto& view = list.AddComponent<ScrollView>();
  view.content = &content;
  view.viewportSize = kViewport;
  // The height must match the row pitch times the row count, or the last rows cannot be scrolled
  // into view. Ten rows give 1240, which is 634 more than the window.
  view.contentSize = {kViewport.x, kRowHeight * kUpgradeRows};

  screen.root->SetActive(false);
  parts.ui->UpgradePop = screen.root;
}

}  // namespace tolm
