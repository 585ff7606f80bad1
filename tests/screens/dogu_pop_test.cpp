// The tool screen: the next harpoon, tank or boat, once the matching upgrade reached its cap.
#include <gtest/gtest.h>

#include "screens/DoguPop.h"
#include "screens/ScreenFixture.h"
#include "state/GameVar.h"
#include "world/SheepManager.h"

namespace tolm::test {
namespace {

std::string Line(int n) {
  return "Screens/DoguPop/panel/dogu_" + std::to_string(n);
}
std::string Buy(int n) {
  return Line(n) + "/upgrade_btn_" + std::to_string(n);
}
std::string Text(ScreenFixture& f, int n, const char* what) {
  return f.TextOf(Line(n) + "/dogu_" + std::to_string(n) + "_" + what);
}

// GoogleTest builds a new fixture object for each TEST_F, so each of these tests starts with its
// own English game and a closed tool screen.
class ToolScreen : public ::testing::Test {
 protected:
  void Open() { f.Press("HUD/bottom/dogu"); }
  ScreenFixture f;
};

TEST_F(ToolScreen, TheNextHarpoonNeedsThePowerCap) {
  GameVar.coin = 1'000'000;
  GameVar.jaksal_power_level = 49;
  Open();
  EXPECT_EQ(Text(f, 1, "txt"), "Bean -> Needle");
  EXPECT_EQ(Text(f, 1, "con_txt"), "Condition: Harpoon power Lv 50 or higher");
  EXPECT_EQ(f.TextOf(Buy(1) + "/dogu_1_price_txt"), "123,500");
  // Affordable looks affordable, whatever the condition says.
  EXPECT_EQ(f.ColorOf(Buy(1)), kit::kAffordable);
  f.Press(Buy(1));
  EXPECT_EQ(f.LastMessage(), "You can purchase after satisfying the conditions");
  EXPECT_EQ(GameVar.jaksal_level, 1u);
  // The level is raised while the screen stays open and the next press succeeds, so the condition
  // is judged at the press and not when the screen was opened.
  GameVar.jaksal_power_level = 50;
  // Sound counts run over the whole game, so the count is taken just before the press and compared
  // by difference.
  const int sounds = f.Sounds("clear");
  f.Press(Buy(1));
  EXPECT_EQ(GameVar.jaksal_level, 2u);
  EXPECT_EQ(GameVar.coin, 1'000'000u - 123'500u);
  EXPECT_EQ(f.Sounds("clear"), sounds + 1);
  EXPECT_EQ(Text(f, 1, "txt"), "Needle -> Stone");
  EXPECT_EQ(Text(f, 1, "con_txt"), "Condition: Harpoon power Lv 100 or higher");
  EXPECT_EQ(f.Object(Line(1) + "/img_1")->GetComponent<Sprite>()->sprite, "jak_2_sprite");
}

TEST_F(ToolScreen, NotEnoughMoneyAndTheGreyButton) {
  // One coin short of the price, while oxygen level 40 meets the second tank's condition, so money
  // is the sole reason for the refusal.
  GameVar.coin = 78'999;  // the second tank costs 79,000
  GameVar.o2_level = 40;
  Open();
  EXPECT_EQ(f.ColorOf(Buy(2)), kit::kUnaffordable);
  f.Press(Buy(2));
  EXPECT_EQ(f.LastMessage(), "Lack of money");
  EXPECT_EQ(GameVar.o2_sort_level, 1u);
}

TEST_F(ToolScreen, TheExtraRodLineDescribesTheNextBoat) {
  GameVar.coin = 100'000'000;
  // Boat 5 is the Yacht, and the rod line speaks of the boat on offer, number 6. After the
  // purchase it moves on to the boat after that, while the boat in the scene carries just the
  // first rod.
  GameVar.sheep_sort = 5;
  GameVar.sheep_capa_level = 150;
  Open();
  EXPECT_EQ(Text(f, 3, "txt"), "Yacht -> Ferry boat");
  EXPECT_EQ(f.TextOf(Line(3) + "/dogu_3_jji_txt"), "Ferry boat: extra fishing rod 1");
  f.Press(Buy(3));
  EXPECT_EQ(GameVar.sheep_sort, 6u);
  EXPECT_EQ(f.TextOf(Line(3) + "/dogu_3_jji_txt"), "Spanish battleship: extra fishing rod 2");
  auto* boat = f.bg->gameObject().FindChild("sea/sheep")->GetComponent<SheepManager>();
  ASSERT_NE(boat, nullptr);
  // The two null guards act differently: a rod 1 that is not set fails the test, while a rod 2
  // that is not set counts as not shown.
  EXPECT_TRUE(boat->Rod_1 && boat->Rod_1->activeSelf());
  EXPECT_FALSE(boat->Rod_2 && boat->Rod_2->activeSelf());
}

// Uses a plain TEST because the ToolScreen fixture builds its game in English; here the language
// is handed to the constructor.
TEST(ToolScreenKorean, EarlierBoatsBringNoRod) {
  ScreenFixture korean("Korean");
  GameVar.sheep_sort = 2;
  korean.Press("HUD/bottom/dogu");
  EXPECT_EQ(korean.TextOf(Line(3) + "/dogu_3_jji_txt"), "종이배: 보조낚시대 없음");
  EXPECT_EQ(korean.TextOf(Line(3) + "/dogu_3_con_txt"), "배 적재용량 Lv.60 이상되야 구매가능");
}

TEST_F(ToolScreen, TheLastTankCompletesItsLine) {
  GameVar.o2_sort_level = 6;
  GameVar.o2_level = 500;
  // Far more money than an upgrade could be refused for at the end of the test, so the step from
  // 500 to 501 depends on the oxygen limit alone.
  GameVar.coin = 1'000'000'000;
  Open();
  EXPECT_EQ(Text(f, 2, "txt"), "Rocker Tank");
  EXPECT_EQ(Text(f, 2, "con_txt"), "You have purchased all Oxygen Tank");
  EXPECT_FALSE(f.Shown(Buy(2)));
  EXPECT_EQ(f.Object(Line(2) + "/img_2")->GetComponent<Sprite>()->sprite, "airtong_6_sprite");
  // No tank cap on oxygen any more.
  f.Press("HUD/bottom/upgrade");
  f.Press("Screens/UpgradePop/panel/rows/content/row_5/upgrade_btn_5");
  EXPECT_EQ(GameVar.o2_level, 501u);
}

TEST_F(ToolScreen, TheTitleHarpoonShowsTheLastPictureAndNoName) {
  GameVar.jaksal_level = 21;
  Open();
  EXPECT_EQ(Text(f, 1, "txt"), "");
  EXPECT_EQ(Text(f, 1, "con_txt"), "You have purchased all harpoons");
  // Level 21 has no tool picture of its own, so the line falls back to number 20, and with nothing
  // left to buy the button is hidden.
  EXPECT_EQ(f.Object(Line(1) + "/img_1")->GetComponent<Sprite>()->sprite, "jak_20_sprite");
  EXPECT_FALSE(f.Shown(Buy(1)));
}

TEST_F(ToolScreen, TitleAndLabelsInBothLanguages) {
  Open();
  EXPECT_EQ(f.TextOf("Screens/DoguPop/panel/title_txt"), "Tools");
  EXPECT_EQ(f.TextOf(Line(2) + "/dogu_2_lavel_txt"), "O2 tank");
  EXPECT_EQ(Text(f, 2, "con_txt"), "Condition: Oxygen tank capacity Lv.40 or higher");
  // The HUD button is pressed once before and once after the language change, so the Korean texts
  // come from a new opening and not from the sheet that was already filled.
  Open();
  GameVar.nara = "Korean";
  Open();
  EXPECT_EQ(f.TextOf("Screens/DoguPop/panel/title_txt"), "도구");
  EXPECT_EQ(f.TextOf(Line(1) + "/dogu_1_lavel_txt"), "작살");
  EXPECT_EQ(Text(f, 1, "txt"), "콩알 -> 바늘");
  EXPECT_EQ(Text(f, 2, "con_txt"), "산소통 Lv.40 이상되야 구매가능");
}

}  // namespace
}  // namespace tolm::test
