// The tool screen (harpoon, oxygen tank, boat) and the heritage screen with its two tabs.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/ProgressScreens.h"
#include "screens/DoguPop.h"
#include "screens/ItemPop.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"
#include "world/BGManager.h"
#include "world/SheepManager.h"

namespace tolm {

namespace {

// A buy button with a currency icon "img" and its price text; returns the text.
Text& PriceButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                  GameObject& target, const std::string& op, const char* currency,
                  const std::string& price_name, Color tint) {
  // The button acts on press and calls `op` on `target`, which need not be the parent it hangs
  // under: here the parent is a row and the target is the whole screen.
  GameObject& button =
      kit::Button(parent, name, pos, size, &target, op, {}, kit::Press::Down, tint);
  // The icon is placed 26 in from the left edge, so it follows the width: a 210 wide button puts
  // it at x = -79, a 128 wide one at x = -38. The price stays at x = 14 in both.
  kit::Image(button, "img", currency, {-size.x / 2 + 26, 0}, {30, 30});
  return kit::Label(button, price_name, "", {14, 0},
                    {.size = 21, .color = kit::kInkColor, .bold = true});
}

void BuildToolLine(GameObject& panel, GameObject& screen, DoguPop& pop, int n, float y) {
  const std::string id = std::to_string(n);
  GameObject& box = kit::Node(panel, "dogu_" + id, {0, y});
  kit::Panel(box, "bg", "panel_dark", {0, 0}, {556, 196});
  pop.dogu_lavel_txt[n] = &kit::Label(box, "dogu_" + id + "_lavel_txt", "", {-250, 72},
                                      {.size = 22,
                                       .align = TextAlign::Left,
                                       .color = kit::kTitleColor,
                                       .bold = true,
                                       .outline = true});
  DoguPop::Line& line = pop.lines[n];
  line.img = &kit::Image(box, "img_" + id, "", {-190, -14}, {110, 110});
  line.dogu_txt = &kit::Label(box, "dogu_" + id + "_txt", "", {-118, 50},
                              {.size = 21, .align = TextAlign::Left, .wrap = 380, .bold = true});
  line.dogu_con_txt =
      &kit::Label(box, "dogu_" + id + "_con_txt", "", {-118, 14},
                  {.size = 15, .align = TextAlign::Left, .wrap = 380, .color = kit::kSoftColor});
  if (n == 3)
    pop.dogu_3_jji_txt = &kit::Label(
        box, "dogu_3_jji_txt", "", {-118, -22},
        {.size = 15, .align = TextAlign::Left, .wrap = 380, .color = Color{140, 240, 160, 255}});
  line.dogu_price_txt =
      &PriceButton(box, "upgrade_btn_" + id, {160, -64}, {210, 52}, screen, "btn_" + id,
                   "icon_coin", "dogu_" + id + "_price_txt", kit::kAffordable);
  // PriceButton returns the price text, not the button, so the button's face is reached through
  // the text's parent. This holds as long as the text is a direct child of the button.
  line.upgrade_btn_img = line.dogu_price_txt->gameObject().parent()->GetComponent<Sprite>();
}

// The tool pictures the screen can show.
std::vector<std::string> ToolPictures() {
  // The order is fixed by the three loops: jak_1 to jak_20 take indexes 0 to 19, airtong_1 to
  // airtong_6 take 20 to 25, and sheep_1 to sheep_9 take 26 to 34. A name added in the middle
  // shifts those after it.
  std::vector<std::string> names;
  for (int k = 1; k <= 20; ++k) names.push_back("jak_" + std::to_string(k) + "_sprite");
  for (int k = 1; k <= 6; ++k) names.push_back("airtong_" + std::to_string(k) + "_sprite");
  for (int k = 1; k <= 9; ++k) names.push_back("sheep_" + std::to_string(k) + "_sprite");
  return names;
}

// `i` picks both the item's rule and its slot in `pop`, so it must be the item's number over both
// tabs, not its position on the page.
void BuildHeritageItem(GameObject& page, GameObject& screen, ItemPop& pop, int i, float y,
                       float height) {
  const HeritageItem& item = HeritageItemAt(i);
  GameObject& box = kit::Node(page, item.key, {0, y});
  kit::Panel(box, "bg", "panel_dark", {0, 0}, {556, height});
  kit::Image(box, "picture", item.picture, {-224, 0}, {92, 92});
  ItemPop::Slot& slot = pop.slots[static_cast<size_t>(i)];
  // Title, limit text and button are measured from the box edges, so one builder serves both
  // heights: at 132 the title is at y = 36 and the button at -26, at 250 they are at 95 and -85.
  const float top = height / 2 - 30;
  slot.title_txt = &kit::Label(box, std::string(item.key) + "_title_txt", "", {-170, top},
                               {.size = 22, .align = TextAlign::Left, .wrap = 430, .bold = true});
  slot.limit_txt =
      &kit::Label(box, std::string(item.key) + "_limit_txt", "", {-170, top - 60},
                  {.size = 15, .align = TextAlign::Left, .wrap = 320, .color = kit::kSoftColor});
  slot.price_txt = &PriceButton(box, std::string("btn_") + item.key, {210, -height / 2 + 40},
                                {128, 52}, screen, item.op, "icon_gem",
                                std::string("price_") + item.key + "_txt", kit::kAffordable);
}

}  // namespace

void BuildToolScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen = ProgressScreen(parts, "DoguPop", hud::kBottomScreenZ, "hadan_button_x");
  auto& pop = screen.root->AddComponent<DoguPop>();
  pop.title_txt = screen.title;
  pop.ItemSprite = ToolPictures();
  // The boat belongs to the background, which must be built before this screen. If it is not
  // found, aSheepManager keeps its initial value.
  if (GameObject* boat = parts.bg->gameObject().FindChild("sea/sheep"))
    pop.aSheepManager = boat->GetComponent<SheepManager>();
  // Entry 0 is a filler so that `n` can index directly. The rows are 206 apart and 196 tall, which
  // leaves a gap of 10. Raising kDoguLines above 3 needs another y here.
  const float rows[] = {0, 170, -36, -242};
  for (int n = 1; n <= kDoguLines; ++n) BuildToolLine(*screen.panel, *screen.root, pop, n, rows[n]);
  // The screen is hidden once it is complete, and the HUD manager gets its root to show it later.
  screen.root->SetActive(false);
  parts.ui->DoguPop = screen.root;
}

void BuildHeritageScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen = ProgressScreen(parts, "ItemPop", hud::kBottomScreenZ, "hadan_button_x");
  auto& pop = screen.root->AddComponent<ItemPop>();
  pop.title_txt = screen.title;

  // Tabs: tinted faces, the shown one grey.
  auto tab = [&](const char* name, const char* op, float x, Text*& title) -> Sprite* {
    // The face is built as a plain sliced sprite and then bound, because the caller keeps the
    // Sprite for tinting. `title` is a reference to a field of `pop`, so the lambda fills that
    // field as well. At x = -140 and 140 the 270 wide tabs leave a gap of 10.
    Sprite* face = &kit::Sliced(*screen.panel, name, "tab", {x, 252}, {270, 60}, 20);
    GameObject& button = face->gameObject();
    kit::Bind(button, screen.root, op);
    title =
        &kit::Label(button, "txt", "", {0, 0}, {.size = 21, .color = kit::kInkColor, .bold = true});
    return face;
  };
  pop.btn_1_sprite = tab("item_1_btn", "item_1_btn", -140, pop.button_1_title_txt);
  pop.btn_2_sprite = tab("item_2_btn", "item_2_btn", 140, pop.button_2_title_txt);

  // Both pages lie at the same place in the panel, so one must be hidden while the other is shown.
  pop.Rect_1 = &kit::Node(*screen.panel, "Rect_1", {0, 0});
  pop.Rect_2 = &kit::Node(*screen.panel, "Rect_2", {0, 0});
  // Each page counts its own items, so the layout does not depend on how the two tabs are mixed in
  // the item list.
  int on_page_1 = 0, on_page_2 = 0;
  for (int i = 0; i < kHeritageItems; ++i) {
    // Page 1 places its boxes at y = 148, 12, -124 and so on, page 2 at 92, -172 and so on. An
    // item whose tab is not 1 lands on page 2.
    if (HeritageItemAt(i).tab == 1)
      BuildHeritageItem(*pop.Rect_1, *screen.root, pop, i, 148 - 136.0f * on_page_1++, 132);
    else
      BuildHeritageItem(*pop.Rect_2, *screen.root, pop, i, 92 - 264.0f * on_page_2++, 250);
  }
  // Page 1 stays active, so it is the page seen when the screen is first shown.
  pop.Rect_2->SetActive(false);
  screen.root->SetActive(false);
  parts.ui->ItemPop = screen.root;
}

}  // namespace tolm
