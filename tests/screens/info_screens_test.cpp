// The stats sheet and the ending.
#include <gtest/gtest.h>

#include "screens/EndingPop.h"
#include "screens/ScreenFixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// Compares the stats sheet and the ending with exact strings, colour tags included, so a changed
// space or tag fails a test. The sheet is opened from the HUD after GameVar has been set, and both
// languages are covered because their labels, units and the place of the minus sign differ. The
// ending is shown by activating its object directly, which by itself must play the sound and fill
// in the story.
const std::string kStats = "Screens/InfoPop/panel/stats/";
const std::string kIncome = "Screens/InfoPop/panel/income/";

TEST(InfoSheet, WithoutItemsTheRedMarkersAreEmpty) {
  ScreenFixture f;
  f.Press("HUD/bottom/info");
  // The red tag pair stays in the string even with no multiplier to name, so the expected text
  // ends in an empty pair instead of dropping it.
  EXPECT_EQ(
      f.TextOf(kStats + "jaksal_p_txt"),
      "<color=#FFFFFF>Harpoon power: </color><color=#F2FF00>1</color><color=#FF0000></color>");
  EXPECT_EQ(f.TextOf(kStats + "jaksal_mess_txt"),
            "<color=#FFFFFF>Harpoon capacity: </color><color=#F2FF00>100</color><color=#FF0000>"
            "</color>");
  // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
  // zero depth is fixed and the rest of the income line is left open.
  EXPECT_EQ(f.TextOf(kIncome + "income_1_txt").rfind("<color=#FFFFFF>0m</color>  ", 0), 0u);
  EXPECT_EQ(f.TextOf(kIncome + "income_2_txt").rfind("<color=#FFFFFF>0m</color>  ", 0), 0u);
  EXPECT_EQ(f.TextOf(kIncome + "small_title_1_txt"), "Income Info");
  EXPECT_EQ(f.TextOf(kStats + "small_title_2_txt"), "Capacity Info");
  EXPECT_EQ(f.TextOf(kStats + "jaksal_wast_txt"),
            "<color=#FFFFFF>Harpoon consumption: -</color><color=#F2FF00>1/shoot</color>");
  EXPECT_EQ(f.TextOf(kStats + "cri_p_txt"),
            "<color=#FFFFFF>Critical power: </color><color=#F2FF00>1(Harpoon power x1.1)"
            "</color><color=#FF0000></color>");
  EXPECT_EQ(f.TextOf(kStats + "jaksal_delay_txt"),
            "<color=#FFFFFF>Harpoon Delay: </color><color=#F2FF00>0.67sec</color>");
  EXPECT_EQ(f.TextOf(kStats + "sheep_txt"),
            "<color=#FFFFFF>Sheep: </color><color=#F2FF00>Newspaper</color>");
}

TEST(InfoSheet, ThePowerLineNamesEveryMultiplierInOrder) {
  ScreenFixture f("Korean");
  GameVar.jaksal_power_level = 1000;
  GameVar.GLASS = GameVar.TOLM_JAKSAL = GameVar.CROWN = true;
  GameVar.SHOES = GameVar.CAP = GameVar.LIGHT = true;
  f.Press("HUD/bottom/info");
  // 1000 x 1.5 x 2 x 2 = 6,000, and the red part lists the factors in that same order.
  EXPECT_EQ(f.TextOf(kStats + "jaksal_p_txt"),
            "<color=#FFFFFF>작살파워 :</color><color=#F2FF00>6,000</color><color=#FF0000>"
            "(x1.5)(x2)(x2)</color>");
  EXPECT_EQ(f.TextOf(kStats + "jaksal_mess_txt"),
            "<color=#FFFFFF>작살용량 :</color><color=#F2FF00>150개</color><color=#FF0000>(x1.5)"
            "</color>");
  EXPECT_EQ(f.TextOf(kStats + "jaksal_up_txt"),
            "<color=#FFFFFF>작살생산력 :</color><color=#F2FF00>1개/초</color><color=#FF0000>(x1.5)"
            "</color>");
  // The critical value builds on the multiplied power: 6,000 x 1.1 = 6,600, then x1.5 from the
  // lantern gives 9,900. Only that last factor is listed in red.
  EXPECT_EQ(f.TextOf(kStats + "cri_p_txt"),
            "<color=#FFFFFF>치명타파워 :</color><color=#F2FF00>9,900(작살파워x1.1배)</color>"
            "<color=#FF0000>(x1.5)</color>");
  // The minus sign belongs to the yellow value here, while the English line carries it in the
  // white label.
  EXPECT_EQ(f.TextOf(kStats + "jaksal_wast_txt"),
            "<color=#FFFFFF>작살소모 갯수 :</color><color=#F2FF00>-251개/1발당</color>");
  EXPECT_EQ(f.TextOf(kStats + "sheep_capa_txt"),
            "<color=#FFFFFF>배 적재용량 :</color><color=#F2FF00>100마리</color>");
  EXPECT_EQ(f.TextOf(kIncome + "small_title_1_txt"), "수입 정보");
}

TEST(Ending, EveryShowingPlaysTheEndAndTheStory) {
  ScreenFixture f;
  GameObject& ending = *f.bg->EndingPop;
  EXPECT_FALSE(ending.activeSelf());
  // Two rounds show that closing the ending readies it for another full showing: a sound or story
  // given on the first activation only would fail the second round.
  for (int i = 0; i < 2; ++i) {
    const int sounds = f.Sounds("end");
    ending.SetActive(true);
    // Checked with no frame in between, so the sound has to start within the activation itself.
    EXPECT_EQ(f.Sounds("end"), sounds + 1);
    EXPECT_EQ(f.TextOf("Screens/EndingPop/panel/conv_txt"), EndingPop::Story(false));
    f.Press("Screens/EndingPop/panel/btn");
    EXPECT_FALSE(ending.activeSelf());
  }
  // The language is changed while the ending is hidden, so the next activation has to choose the
  // story anew.
  GameVar.nara = "Korean";
  ending.SetActive(true);
  EXPECT_EQ(f.TextOf("Screens/EndingPop/panel/conv_txt"), EndingPop::Story(true));
}

}  // namespace
}  // namespace tolm::test
