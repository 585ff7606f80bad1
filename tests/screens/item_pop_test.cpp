// The heritage screen: six items bought once with gems, unlocked by power, depth and ownership.
#include <gtest/gtest.h>

#include "screens/ItemPop.h"
#include "screens/ScreenFixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// Buys heritage items as a player would: GameVar gets the gems, levels and ownership flags, the
// screen is opened from the HUD, and buy buttons are tapped on one of two tabs. The tab holding an
// item must be in front before its button is pressed, since Press insists that the button is
// shown. A purchase checks the item's conditions as well as its price, and the two refusals have
// different messages, which is how the tests tell them apart.
const std::string kPanel = "Screens/ItemPop/panel";
std::string Item(int page, const char* key) {
  return kPanel + "/Rect_" + std::to_string(page) + "/" + key;
}
// An item's key is used twice: Buy(1, "glass") ends in Rect_1/glass/btn_glass.
std::string Buy(int page, const char* key) {
  return Item(page, key) + "/btn_" + key;
}

class HeritageScreen : public ::testing::Test {
 protected:
  void Open() { f.Press("HUD/bottom/item"); }
  ScreenFixture f;
};

TEST_F(HeritageScreen, TabOneNeedsPowerAndDepth) {
  GameVar.bosuk = 700;
  GameVar.jaksal_power_level = 100;
  // One step short of 50, which is the 1000m in the condition text at 20 m a step. Power already
  // stands at the required 100, so depth alone causes the four refusals.
  GameVar.deep_level = 49;
  Open();
  for (const char* key : {"glass", "shoes", "cap", "light"}) {
    f.Press(Buy(1, key));
    EXPECT_EQ(f.LastMessage(), "You can purchase after satisfying the conditions") << key;
  }
  EXPECT_EQ(GameVar.bosuk, 700);
  // Changed with the screen still open; the next press succeeds without a reopening, so conditions
  // are read at the press.
  GameVar.deep_level = 50;
  const int sounds = f.Sounds("clear");
  f.Press(Buy(1, "glass"));
  EXPECT_TRUE(GameVar.GLASS);
  // The glass costs all 700 gems. The shoes, priced at 500, then meet their conditions but not
  // their price and give the other message.
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_EQ(f.Sounds("clear"), sounds + 1);
  f.Press(Buy(1, "shoes"));
  EXPECT_EQ(f.LastMessage(), "Not enough gems");
  EXPECT_FALSE(GameVar.SHOES);
}

TEST_F(HeritageScreen, OwnedItemsAreGreyAndInert) {
  GameVar.GLASS = true;
  GameVar.bosuk = 5000;
  GameVar.jaksal_power_level = 100;
  GameVar.deep_level = 50;
  Open();
  EXPECT_EQ(f.TextOf(Buy(1, "glass") + "/price_glass_txt"), "Bought");
  EXPECT_EQ(f.ColorOf(Buy(1, "glass")), ItemPop::kOwned);
  EXPECT_FALSE(f.Shown(Buy(1, "glass") + "/img"));
  EXPECT_EQ(f.TextOf(Buy(1, "shoes") + "/price_shoes_txt"), "500");
  EXPECT_TRUE(f.Shown(Buy(1, "shoes") + "/img"));
  const size_t messages = f.MessageCount();
  // Two sounds are added into one count, so the check after the press fails if either of them
  // plays.
  const int sounds = f.Sounds("clear") + f.Sounds("cri");
  // An owned button remains visible and can be tapped, so its silence has to come from the
  // purchase code: no gems spent, no message, no sound.
  f.Press(Buy(1, "glass"));
  EXPECT_EQ(GameVar.bosuk, 5000);
  EXPECT_EQ(f.MessageCount(), messages);
  EXPECT_EQ(f.Sounds("clear") + f.Sounds("cri"), sounds);
  // Korean owned text.
  f.Press("HUD/bottom/item");
  GameVar.nara = "Korean";
  Open();
  EXPECT_EQ(f.TextOf(Buy(1, "glass") + "/price_glass_txt"), "구매완료");
}

TEST_F(HeritageScreen, TheCrownNeedsTheCap) {
  // Exactly enough for both purchases: 500 for the cap and 2000 for the crown, which leaves 0. The
  // first refusal of the crown therefore cannot be about gems.
  GameVar.bosuk = 2500;
  GameVar.jaksal_power_level = 100;
  GameVar.deep_level = 50;
  Open();
  f.Press(kPanel + "/item_2_btn");
  f.Press(Buy(2, "crown"));
  EXPECT_EQ(f.LastMessage(), "You can purchase after satisfying the conditions");
  // The cap sits on the first tab and the crown on the second, hence the switching back and forth
  // around the two purchases.
  f.Press(kPanel + "/item_1_btn");
  f.Press(Buy(1, "cap"));
  EXPECT_TRUE(GameVar.CAP);
  f.Press(kPanel + "/item_2_btn");
  f.Press(Buy(2, "crown"));
  EXPECT_TRUE(GameVar.CROWN);
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_EQ(f.TextOf(Buy(2, "crown") + "/price_crown_txt"), "Bought");
}

TEST_F(HeritageScreen, TheTridentNeedsTheLastHarpoonAndBecomesKind21) {
  GameVar.bosuk = 2000;
  GameVar.deep_level = 50;
  // Level 19 is one below the last harpoon that can be bought with coins. Power is left at its
  // starting value because this item asks for the harpoon and the depth, not for power.
  GameVar.jaksal_level = 19;
  Open();
  f.Press(kPanel + "/item_2_btn");
  f.Press(Buy(2, "tolm_jaksal"));
  EXPECT_EQ(f.LastMessage(), "You can purchase after satisfying the conditions");
  GameVar.jaksal_level = 20;
  f.Press(Buy(2, "tolm_jaksal"));
  EXPECT_TRUE(GameVar.TOLM_JAKSAL);
  // The purchase also moves the harpoon level from 20 to 21, a level whose name is empty, so
  // screens that print the name must cope with an empty string.
  EXPECT_EQ(GameVar.jaksal_level, 21u);
  EXPECT_EQ(GameVar.GetJaksalName(21), "");
  // The other screens show the nameless kind.
  f.Press("HUD/bottom/info");
  EXPECT_EQ(f.TextOf("Screens/InfoPop/panel/stats/jaksal_sort_txt"),
            "<color=#FFFFFF>Harpoon: </color><color=#F2FF00></color>");
  f.Press("HUD/bottom/dogu");
  EXPECT_EQ(f.TextOf("Screens/DoguPop/panel/dogu_1/dogu_1_txt"), "");
}

TEST_F(HeritageScreen, AlwaysOpensOnTabOne) {
  Open();
  // The reference is kept over the closing and reopening below, so the tab checks at the end look
  // at the same screen object.
  ItemPop& pop = *f.Object("Screens/ItemPop")->GetComponent<ItemPop>();
  EXPECT_TRUE(pop.Rect_1->activeSelf());
  EXPECT_FALSE(pop.Rect_2->activeSelf());
  EXPECT_EQ(f.ColorOf(kPanel + "/item_1_btn"), ItemPop::kShownTab);
  EXPECT_EQ(f.ColorOf(kPanel + "/item_2_btn"), ItemPop::kOtherTab);
  const int sounds = f.Sounds("button");
  f.Press(kPanel + "/item_2_btn");
  EXPECT_EQ(f.Sounds("button"), sounds + 1);
  EXPECT_FALSE(pop.Rect_1->activeSelf());
  EXPECT_TRUE(pop.Rect_2->activeSelf());
  EXPECT_EQ(f.ColorOf(kPanel + "/item_1_btn"), ItemPop::kOtherTab);
  EXPECT_EQ(f.ColorOf(kPanel + "/item_2_btn"), ItemPop::kShownTab);
  // The screen is left with tab two in front; opening it again must bring back tab one, colours as
  // well as contents.
  f.Press("HUD/bottom/item");
  Open();
  EXPECT_TRUE(pop.Rect_1->activeSelf());
  EXPECT_FALSE(pop.Rect_2->activeSelf());
  EXPECT_EQ(f.ColorOf(kPanel + "/item_1_btn"), ItemPop::kShownTab);
}

TEST_F(HeritageScreen, TextsInBothLanguages) {
  Open();
  EXPECT_EQ(f.TextOf(kPanel + "/title_txt"), "Heritage");
  EXPECT_EQ(f.TextOf(kPanel + "/item_1_btn/txt"), "Diver's Heritage");
  EXPECT_EQ(f.TextOf(kPanel + "/item_2_btn/txt"), "Tolm King's Heritage");
  // The size tag sits inside the green colour tag, and the whole string is compared, so the order
  // of the closing tags matters too.
  EXPECT_EQ(f.TextOf(Item(1, "light") + "/light_title_txt"),
            "<color=#FFFA00>Lantern </color><color=#0CD94D><size=21>(Critical power "
            "x1.5↑)</size></color>");
  EXPECT_EQ(f.TextOf(Item(1, "cap") + "/cap_limit_txt"),
            "*Conditions\n1.Harpoon power Lv.100 or higher\n2.depth 1000m or higher");
  f.Press(kPanel + "/item_2_btn");
  EXPECT_EQ(f.TextOf(Item(2, "tolm_jaksal") + "/tolm_jaksal_limit_txt"),
            "*Conditions\n1.You must have the 'Anger's Harpoon' to purchase\n2.depth 1000m or "
            "higher");
  EXPECT_EQ(f.TextOf(Buy(2, "crown") + "/price_crown_txt"), "2000");
  f.Press("HUD/bottom/item");
  GameVar.nara = "Korean";
  Open();
  EXPECT_EQ(f.TextOf(kPanel + "/title_txt"), "전설의유산");
  EXPECT_EQ(f.TextOf(kPanel + "/item_2_btn/txt"), "톨므왕의 유산");
  EXPECT_EQ(f.TextOf(Item(1, "glass") + "/glass_limit_txt"),
            "*조건\n1.작살파워 Lv.100 이상\n2.수심 1000m 이상");
  f.Press(kPanel + "/item_2_btn");
  EXPECT_EQ(f.TextOf(Item(2, "crown") + "/crown_limit_txt"),
            "*조건\n1.잠수모자를 소지해야 구매가능\n2.수심 1000m 이상");
}

}  // namespace
}  // namespace tolm::test
