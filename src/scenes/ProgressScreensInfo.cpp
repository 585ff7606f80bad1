// The stats sheet and the ending story.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/ProgressScreens.h"
#include "screens/EndingPop.h"
#include "screens/InfoPop.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"
#include "world/BGManager.h"

namespace tolm {

namespace {

// Untagged parts of a line (the income amounts) show in the values' yellow.
Text& SheetLine(GameObject& box, const char* name, float y) {
  // The line starts 28 inside the left edge of its 556 wide panel, whose half width is 278.
  return kit::Label(box, name, "", {-250, y},
                    {.size = 19,
                     .align = TextAlign::Left,
                     .wrap = 510,
                     .color = Color{242, 255, 0, 255},
                     .bold = true});
}

Text& SectionTitle(GameObject& box, const char* name, float y) {
  return kit::Label(box, name, "", {-250, y},
                    {.size = 22,
                     .align = TextAlign::Left,
                     .color = kit::kTitleColor,
                     .bold = true,
                     .outline = true});
}

}  // namespace

// The value texts are created empty and handed to InfoPop by pointer; the layout here fixes only
// their place and style.
void BuildInfoScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen = ProgressScreen(parts, "InfoPop", hud::kBottomScreenZ, "hadan_button_x");
  auto& pop = screen.root->AddComponent<InfoPop>();
  kit::Bilingual(*screen.title, "정보", "Info");

  // The two boxes stack with a gap of 8: this one reaches down to 206 - 60 = 146, and the stats
  // box starts at -102 + 240 = 138.
  GameObject& income = kit::Node(*screen.panel, "income", {0, 206});
  kit::Panel(income, "bg", "panel_dark", {0, 0}, {556, 120});
  pop.small_title_1_txt = &SectionTitle(income, "small_title_1_txt", 36);
  pop.income_1_txt = &SheetLine(income, "income_1_txt", 2);
  pop.income_2_txt = &SheetLine(income, "income_2_txt", -30);

  GameObject& stats = kit::Node(*screen.panel, "stats", {0, -102});
  kit::Panel(stats, "bg", "panel_dark", {0, 0}, {556, 480});
  pop.small_title_2_txt = &SectionTitle(stats, "small_title_2_txt", 210);
  // Holds the addresses of InfoPop's pointers, so the loop below can set each field through it.
  Text** lines[] = {&pop.sheep_txt,        &pop.jaksal_sort_txt, &pop.o2_sort_txt,
                    &pop.jaksal_p_txt,     &pop.jaksal_wast_txt, &pop.jaksal_mess_txt,
                    &pop.jaksal_up_txt,    &pop.cri_p_txt,       &pop.cri_rate_txt,
                    &pop.jaksal_delay_txt, &pop.o2_cc_txt,       &pop.line_txt,
                    &pop.sheep_capa_txt,   &pop.gift_rate_txt};
  // Matched to the array above by index: a new stat needs an entry at the same position in both,
  // or texts land in the wrong fields. The loop takes its length from the first array, so a
  // shorter list here would be read past its end.
  const char* names[] = {"sheep_txt",       "jaksal_sort_txt",  "o2_sort_txt",   "jaksal_p_txt",
                         "jaksal_wast_txt", "jaksal_mess_txt",  "jaksal_up_txt", "cri_p_txt",
                         "cri_rate_txt",    "jaksal_delay_txt", "o2_cc_txt",     "line_txt",
                         "sheep_capa_txt",  "gift_rate_txt"};
  // Rows go down by 29 from 174, so the fourteenth sits at 174 - 377 = -203, still inside the box,
  // whose lower edge is at -240.
  for (size_t i = 0; i < std::size(lines); ++i)
    *lines[i] = &SheetLine(stats, names[i], 174 - 29.0f * static_cast<float>(i));

  screen.root->SetActive(false);
  parts.ui->InfoPop = screen.root;
}

// The empty close operation leaves the frame without a close button, so the button made below is
// the way out on the screen itself. Unlike the info screen, this one is stored in the background
// manager.
void BuildEndingScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen = ProgressScreen(parts, "EndingPop", hud::kDialogZ, "");
  auto& pop = screen.root->AddComponent<EndingPop>();
  kit::Image(*screen.panel, "picture", "ending", {0, 176}, {364, 294});
  pop.conv_txt = &kit::Label(*screen.panel, "conv_txt", "", {0, -124},
                             {.size = 17, .wrap = 540, .bold = true});
  // Targets the screen's root, where EndingPop was added, and not the UI manager; "btn" is both
  // the object's name and the operation it calls.
  GameObject& ok = kit::Button(*screen.panel, "btn", {0, -314}, {200, 56}, screen.root, "btn", {},
                               kit::Press::Down, kit::kAffordable);
  kit::Bilingual(
      kit::Label(ok, "txt", "", {0, 0}, {.size = 22, .color = kit::kInkColor, .bold = true}),
      "닫기", "Close");
  screen.root->SetActive(false);
  parts.bg->EndingPop = screen.root;
}

}  // namespace tolm
