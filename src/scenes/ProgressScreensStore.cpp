// The gem-to-money exchange: three offers, each a money amount and a gem-priced button.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/ProgressScreens.h"
#include "screens/ScreenKit.h"
#include "shell/StorePop.h"
#include "shell/UIManager.h"

namespace tolm {

// Two targets are in play: the close button calls the UI manager, while the buy buttons call the
// screen's own root, which carries StorePop.
void BuildExchangeScreen(LifeSceneParts& parts) {
  // Opened from the HUD's "+" or the store tab; its own close hides BannerZon with it.
  kit::ScreenParts screen = ProgressScreen(parts, "StorePop", hud::kBottomScreenZ, "x_jaehwa_plus");
  auto& pop = screen.root->AddComponent<StorePop>();
  GameObject& panel = *screen.panel;
  pop.title_1_txt = screen.title;
  pop.title_3_1_txt = &kit::Label(panel, "title_3_1_txt", "", {0, 238},
                                  {.size = 28, .color = Color::White(), .bold = true});
  pop.title_3_2_txt = &kit::Label(panel, "title_3_2_txt", "", {0, 190},
                                  {.size = 18, .wrap = 520, .color = kit::kSoftColor});
  // The names are indexed by coin, up to the offer's own index, so a fourth offer would need a
  // fourth name here.
  const char* coins[] = {"coin_pile_1", "coin_pile_2", "coin_pile_3"};
  for (int k = 0; k < 3; ++k) {
    const std::string id = std::to_string(k + 1);
    // Offers sit at 60, -90 and -240; with panels 134 tall, a step of 150 leaves 16 between them.
    GameObject& offer = kit::Node(panel, "offer_" + id, {0, 60 - 150.0f * k});
    kit::Panel(offer, "bg", "panel_dark", {0, 0}, {540, 134});
    // More coins for the bigger offers.
    for (int c = 0; c <= k; ++c)
      kit::Image(offer, coins[c], "icon_coin", {-220 + 14.0f * c, -8 + 12.0f * c}, {54, 54});
    pop.con_3_txt[static_cast<size_t>(k)] =
        &kit::Label(offer, "con_3_" + id + "_txt", "", {-150, 0},
                    {.size = 28,
                     .align = TextAlign::Left,
                     .color = kit::kTitleColor,
                     .bold = true,
                     .outline = true});
    // Each offer calls its own operation, inapp_3_1 to inapp_3_3, with no argument, so the name
    // alone tells the offers apart.
    GameObject& buy = kit::Button(offer, "inapp_3_" + id, {170, 0}, {170, 60}, screen.root,
                                  "inapp_3_" + id, {}, kit::Press::Down, kit::kAffordable);
    kit::Image(buy, "img", "icon_gem", {-56, 0}, {32, 32});
    // Object names run from price_9_txt to price_11_txt while the array index runs from 0 to 2;
    // keep the offset of 9 when looking a label up by name.
    pop.price_txt[static_cast<size_t>(k)] =
        &kit::Label(buy, "price_" + std::to_string(9 + k) + "_txt", "", {14, 0},
                    {.size = 24, .color = kit::kInkColor, .bold = true});
  }
  // Hidden last, once the contents are in place; the manager keeps the root.
  screen.root->SetActive(false);
  parts.ui->StorePop = screen.root;
}

}  // namespace tolm
