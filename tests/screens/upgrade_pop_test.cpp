// The upgrade screen as the player uses it: opened from the bottom bar, rows bought one level at a
// time or in automatic runs, refused with the alert the player reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/ScreenFixture.h"
#include "screens/UpgradePop.h"
#include "screens/UpgradeRows.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// Drives the upgrade screen through taps and game time and checks what a player would see against
// the global GameVar. The path helpers build object names for a row and its three buttons, the
// fixture opens the screen and reads a row's texts, and the tests set GameVar before opening,
// press, and compare levels, coins, gems, tints and messages. GameVar is the state shared by test
// and screen, so the order of setup, opening and pressing matters. Automatic runs advance only
// with game time, one step every 0.05 s, which is why those tests count seconds and frames.
std::string Row(int n) {
  return "Screens/UpgradePop/panel/rows/content/row_" + std::to_string(n);
}
// The single button is a child of its row and repeats the row number in its own name, so row 3
// gives ".../row_3/upgrade_btn_3".
std::string Single(int n) {
  return Row(n) + "/upgrade_btn_" + std::to_string(n);
}
// The suffix is joined without a slash, so this is a sibling of the single button and not its
// child: ".../row_3/upgrade_btn_3_50".
std::string X50(int n) {
  return Single(n) + "_50";
}
std::string X100(int n) {
  return Single(n) + "_100";
}

class UpgradeScreen : public ::testing::Test {
 protected:
  // The same HUD button also hides the screen, so this works only while the screen is hidden. Call
  // it once, after GameVar is set up, and before anything that uses pop.
  void Open() {
    f.Press("HUD/bottom/upgrade");
    pop = f.Object("Screens/UpgradePop")->GetComponent<UpgradePop>();
    ASSERT_TRUE(f.Shown("Screens/UpgradePop"));
  }
  // Picks a text by position: 0 is the title with the level, 1 the explanation, 2 the value, 3 the
  // price. The price hangs under the single button rather than the row, so it is handled before
  // names, which has only three entries, is indexed.
  std::string Line(int n, int which) {
    const UpgradeRow& rule = UpgradeRowOf(n);
    const char* names[] = {rule.lv_txt, rule.explain_txt, rule.value_txt};
    if (which == 3) return f.TextOf(Single(n) + "/" + rule.price_txt);
    return f.TextOf(Row(n) + "/" + names[which]);
  }
  ScreenFixture f;
  // Null until Open has run; the component belongs to the scene, not to the test.
  UpgradePop* pop = nullptr;
};

// Each refusal is the first cap (or currency) of its row that fails; nothing is bought.
TEST(UpgradeRefusals, ByRow) {
  // One refusal: setup brings the game to the edge, message is what the player must read, and
  // level reads the value that must not move. It is a function because the value has to be read
  // after setup and again after the press.
  struct Case {
    const char* what;
    int row;
    std::function<void()> setup;
    const char* message;
    std::function<uint64_t()> level;
  };
  // The values sit right at each limit: 999 coins against a price of 1,000, 9 gems against 10, 6
  // gems against 7. A limit that moves by one in the screen's rules shows up here.
  const Case cases[] = {
      {"power 50 with harpoon 1", 1, [] { GameVar.jaksal_power_level = 50; },
       "If you want to keep upgrading, replace it with a better harpoon",
       [] { return GameVar.jaksal_power_level; }},
      {"power at the ceiling", 1,
       [] {
         // The better harpoon and the large capacity keep the refusals of the neighbouring cases
         // from answering first, so the message can come from the ceiling on the level.
         GameVar.jaksal_level = 20;
         GameVar.jaksal_power_level = 1000000;
         GameVar.jaksal_mess_level = 100000;
       },
       "Can't upgrade anymore", [] { return GameVar.jaksal_power_level; }},
      {"consumption at the capacity", 1,
       [] {
         // The capacity is left at its level 1 value of 100, which the 100 per shot just reaches.
         // Equal is already refused, as the case expects.
         GameVar.jaksal_level = 20;
         GameVar.jaksal_power_level = 396;  // 100 per shot, capacity 100
       },
       "Harpoon consumption cannot exceed the harpoon capacity",
       [] { return GameVar.jaksal_power_level; }},
      {"capacity without money", 2, [] { GameVar.coin = 999; }, "Lack of money",
       [] { return GameVar.jaksal_mess_level; }},
      {"delay at its cap", 4,
       [] {
         // At the cap with gems to spare, so a lack of gems cannot be the reason for the refusal.
         GameVar.jaksal_cool_level = 21;
         GameVar.bosuk = 100;
       },
       "Can't upgrade anymore", [] { return uint64_t(GameVar.jaksal_cool_level); }},
      {"delay without gems", 4, [] { GameVar.bosuk = 9; }, "Not enough gems",
       [] { return uint64_t(GameVar.jaksal_cool_level); }},
      {"oxygen 40 with tank 1", 5, [] { GameVar.o2_level = 40; },
       "If you want to keep upgrading, replace it with a better oxygen tank",
       [] { return GameVar.o2_level; }},
      {"rope 49 with boat 2", 6,
       [] {
         GameVar.line_level = 49;
         GameVar.sheep_sort = 2;
       },
       "You'll need a boat that's more than a 'Paper boat' to carry longer rope",
       [] { return GameVar.line_level; }},
      {"rope 99 with boat 4", 6,
       [] {
         GameVar.line_level = 99;
         GameVar.sheep_sort = 4;
       },
       "You'll need a boat that's more than a 'Yacht' to carry longer rope",
       [] { return GameVar.line_level; }},
      {"critical chance past 41", 7, [] { GameVar.cri_rate_level = 41; }, "Can't upgrade anymore",
       [] { return GameVar.cri_rate_level; }},
      {"critical power at 40", 8,
       [] {
         GameVar.cri_p_level = 40;
         GameVar.bosuk = 100;
       },
       "Can't upgrade anymore", [] { return GameVar.cri_p_level; }},
      {"critical power without gems", 8, [] { GameVar.bosuk = 6; }, "Not enough gems",
       [] { return GameVar.cri_p_level; }},
      {"storage 30 with boat 1", 9, [] { GameVar.sheep_capa_level = 30; },
       "If you want to keep upgrading, replace it with a better sheep",
       [] { return GameVar.sheep_capa_level; }},
      {"gift box at 40", 10,
       [] {
         GameVar.giftbox_rate_level = 40;
         GameVar.bosuk = 100;
       },
       "Can't upgrade anymore", [] { return uint64_t(GameVar.giftbox_rate_level); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fixture for each case, since the cases count on starting values: the one for
    // consumption needs a capacity of 100 right after another case has raised its level to 100000.
    ScreenFixture fresh;
    // Plenty of money by default, set before setup so that a case about poverty can lower it
    // again.
    GameVar.coin = 1'000'000'000;
    c.setup();
    fresh.Press("HUD/bottom/upgrade");
    // Taken after setup and opening but before the press, so the comparisons below measure the
    // press alone.
    const uint64_t level = c.level();
    const uint64_t coin = GameVar.coin;
    const int32_t gems = GameVar.bosuk;
    fresh.Press(Single(c.row));
    EXPECT_EQ(fresh.LastMessage(), c.message);
    EXPECT_EQ(c.level(), level);
    EXPECT_EQ(GameVar.coin, coin);
    EXPECT_EQ(GameVar.bosuk, gems);
  }
}

// The other side of the refusals: each row starts one level below its cap, or below a limit set by
// boat or capacity, and that last level must still be sold.
TEST_F(UpgradeScreen, CapsLetTheLastLevelThrough) {
  GameVar.coin = 1'000'000'000;
  // Exactly the price of one level in rows 4, 8 and 10, so the balance ends at 0. The other three
  // rows pressed here take money.
  GameVar.bosuk = 10 + 7 + 7;
  GameVar.jaksal_cool_level = 20;
  GameVar.cri_rate_level = 40;
  GameVar.cri_p_level = 39;
  GameVar.giftbox_rate_level = 39;
  GameVar.jaksal_level = 20;
  GameVar.jaksal_power_level = 395;  // 99 per shot, below the capacity of 100
  GameVar.line_level = 49;
  GameVar.sheep_sort = 3;
  Open();
  for (int n : {4, 7, 8, 10, 1, 6}) f.Press(Single(n));
  EXPECT_EQ(GameVar.jaksal_cool_level, 21);
  EXPECT_EQ(GameVar.cri_rate_level, 41u);
  EXPECT_EQ(GameVar.cri_p_level, 40u);
  EXPECT_EQ(GameVar.giftbox_rate_level, 40);
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_EQ(GameVar.jaksal_power_level, 396u);  // now at the capacity: the next one is refused
  EXPECT_EQ(GameVar.line_level, 50u);           // boat 3 carries the rope on to 99
  // Level 396 now uses 100 per shot against a capacity of 100, so the same button that just worked
  // is refused.
  f.Press(Single(1));
  EXPECT_EQ(f.LastMessage(), "Harpoon consumption cannot exceed the harpoon capacity");
}

TEST_F(UpgradeScreen, APurchaseTakesTheShownPriceAndRewritesTheRow) {
  GameVar.coin = 5000;
  Open();
  EXPECT_EQ(Line(1, 0), "Harpoon power Lv.1");
  EXPECT_EQ(Line(1, 3), "1,000");
  // Counted as a difference, so sounds played while opening the screen do not matter.
  const int sounds = f.Sounds("alert");
  f.Press(Single(1));
  EXPECT_EQ(GameVar.coin, 4000u);
  EXPECT_EQ(GameVar.jaksal_power_level, 2u);
  EXPECT_EQ(f.Sounds("alert"), sounds + 1);
  EXPECT_EQ(Line(1, 0), "Harpoon power Lv.2");
  EXPECT_EQ(Line(1, 2), "power:2");
  EXPECT_EQ(Line(1, 3), "1,100");
  // The second press must charge the price shown after the first, not the starting one: 4,000 -
  // 1,100 = 2,900.
  f.Press(Single(1));
  EXPECT_EQ(GameVar.coin, 2900u);
  EXPECT_EQ(Line(1, 3), "1,300");
}

TEST_F(UpgradeScreen, RowTextsInBothLanguages) {
  // The three texts are in the order that Line numbers them, 0 to 2, so the loop index serves for
  // both.
  struct Expect {
    int row;
    const char* en[3];
    const char* ko[3];
  };
  const Expect rows[] = {
      {1,
       {"Harpoon power Lv.1", "Harpoon consumption:1", "power:1"},
       {"작살파워 Lv.1", "작살소모:1개", "파워:1"}},
      {2,
       {"Harpoon capacity Lv.1", "Maximum amount of harpoons that can be stored", "Capacity:100"},
       {"작살용량 Lv.1", "작살을 보관할수 있는 최대양", "용량:100개"}},
      {3,
       {"Harpoon productivity Lv.1", "Amount of harpoons produced automatically per second", "1"},
       {"작살생산력 Lv.1", "초당 자동으로 생산되는 작살의 양", "1개"}},
      {4,
       {"Harpoon Delay Lv.1", "There is a short delay when you catch a fish", "0.67sec"},
       {"작살딜레이 Lv.1", "물고기를 잡으면 잠깐 딜레이가 걸린다", "0.67초"}},
      {5,
       {"Oxygen tank capacity Lv.1", "The more upgrade, the longer you can stay in water",
        "Capacity:27cc"},
       {"산소통용량 Lv.1", "강화할수록 물속에 오래 머물수 있다", "용량:27cc"}},
      {6,
       {"Diving Rope Length Lv.1", "The longer Rope,the deeper you can go", "Length:100m"},
       {"잠수끈길이 Lv.1", "길수록 더 깊은 수심으로 갈수 있다", "길이:100m"}},
      {7,
       {"Critical Chance Lv.1", "Chance to inflict critical damage", "1%"},
       {"치명타확률 Lv.1", "치명타 데미지가 들어갈 확률", "1%"}},
      {8,
       {"Critical power Lv.1", "Critical Damage Power", "Harpoon power x1.1"},
       {"치명타파워 Lv.1", "치명타 데미지 파워", "현재: 작살파워x1.1배"}},
      {9,
       {"Sheep storage capacity Lv.1", "Capacity to load caught fish", "Capacity: 100"},
       {"배 적재용량 Lv.1", "포획한물고기를 적재할수있는 용량", "용량: 100마리"}},
      {10,
       {"GiftBox Appear Chance Lv.1", "GiftBox with Gems and money", "2.1%"},
       {"보물상자 출현확률 Lv.1", "보석과 돈이들어있는 보물상자", "2.1%"}},
  };
  Open();
  EXPECT_EQ(f.TextOf("Screens/UpgradePop/panel/title_txt"), "Upgrade");
  EXPECT_EQ(f.TextOf(X50(1) + "/hit_1_txt"), "50 hit");
  for (const Expect& e : rows)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Line(e.row, i), e.en[i]) << "row " << e.row;
  // Row 4 is priced in gems, so this 10 is the amount that the refusal and purchase tests take as
  // its price.
  EXPECT_EQ(Line(4, 3), "10");
  // Shown again in Korean, every text is chosen again.
  f.Press("HUD/bottom/upgrade");
  // Changed while the screen is hidden; the press that follows is what makes the screen read the
  // language again.
  GameVar.nara = "Korean";
  f.Press("HUD/bottom/upgrade");
  EXPECT_EQ(f.TextOf("Screens/UpgradePop/panel/title_txt"), "능력강화");
  EXPECT_EQ(f.TextOf(X50(9) + "/hit_9_txt"), "50연타");
  for (const Expect& e : rows)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Line(e.row, i), e.ko[i]) << "row " << e.row;
}

TEST_F(UpgradeScreen, TintsFollowAffordability) {
  GameVar.coin = 1000;  // rows 1, 2, 3 and 5 cost 1,000 at level 1; the rope 1,000; crit 1,000
  GameVar.bosuk = 7;    // enough for rows 8 and 10 (above 6), not for row 4 (above 9)
  Open();
  // The run buttons are judged by the price of the next level, not of the whole run: 1,000 coins
  // pay for one level of row 1, the second already costs 1,100, and yet the 50 and 100 buttons
  // count as affordable.
  for (const std::string& path : {Single(1), X50(1), X100(1), Single(9), X50(9)})
    EXPECT_EQ(f.ColorOf(path), kit::kAffordable) << path;
  EXPECT_EQ(f.ColorOf(Single(4)), kit::kUnaffordable);
  EXPECT_EQ(f.ColorOf(Single(8)), kit::kAffordable);
  EXPECT_EQ(f.ColorOf(Single(10)), kit::kAffordable);
  f.Press(Single(1));  // money gone: every money row turns grey
  for (const std::string& path : {Single(1), X50(2), X100(3), Single(9)})
    EXPECT_EQ(f.ColorOf(path), kit::kUnaffordable) << path;
  // Affordable ignores the caps: a capped row still looks buyable.
  GameVar.coin = 1'000'000;
  GameVar.jaksal_power_level = 50;
  // The money was changed behind the screen's back rather than by a purchase, so the tints have to
  // be asked for again. Level 50 with harpoon 1 is refused when pressed, but the tint looks at
  // money only.
  pop->CheckUpgradeEnable_All();
  EXPECT_EQ(f.ColorOf(Single(1)), kit::kAffordable);
}

TEST_F(UpgradeScreen, FiftyRunBuysExactly49AndLeavesTheHundredHidden) {
  GameVar.coin = 1'000'000'000;
  Open();
  f.Press(X50(3));
  EXPECT_FALSE(f.Shown(Single(3)));
  EXPECT_FALSE(f.Shown(X50(3)));
  EXPECT_FALSE(f.Shown(X100(3)));
  // The rows array is indexed by the row number itself, so row 3 is rows[3].
  EXPECT_TRUE(pop->rows[3].AUTO_ING);
  // 49 levels at 0.05 s each take 2.45 s. After 2.4 s the run must still be going, and 0.2 s later
  // it must be over.
  f.game().Seconds(2.4f);
  EXPECT_TRUE(pop->rows[3].AUTO_ING);
  f.game().Seconds(0.2f);
  EXPECT_FALSE(pop->rows[3].AUTO_ING);
  EXPECT_EQ(GameVar.jaksal_up_level, 50u);  // 1 + 49
  EXPECT_TRUE(f.Shown(Single(3)));
  EXPECT_TRUE(f.Shown(X50(3)));
  EXPECT_FALSE(f.Shown(X100(3)));
  EXPECT_EQ(Line(3, 0), "Harpoon productivity Lv.50");
  // Another second shows that no step is left over once the run has ended.
  f.game().Seconds(1);
  EXPECT_EQ(GameVar.jaksal_up_level, 50u);
}

TEST_F(UpgradeScreen, HundredRunBuys99) {
  GameVar.coin = 1'000'000'000;
  Open();
  f.Press(X100(7));
  // 99 steps take 4.95 s, so 5.1 s covers a whole run. Row 7 stops sooner: from level 1 it buys 40
  // levels and the next step is refused.
  f.game().Seconds(5.1f);
  EXPECT_EQ(GameVar.cri_rate_level, 41u);  // the cap at 41 ends it after 40 levels
  EXPECT_EQ(f.LastMessage(), "Can't upgrade anymore");
  EXPECT_FALSE(pop->rows[7].AUTO_ING);
  // Can start only because the run in row 7 has ended, as a running row blocks the other money
  // rows. Here no cap interferes, and 1 + 99 gives level 100.
  f.Press(X100(2));
  f.game().Seconds(5.1f);
  EXPECT_EQ(GameVar.jaksal_mess_level, 100u);
}

TEST_F(UpgradeScreen, UnaffordableFiftyRunEndsAtItsFirstTick) {
  GameVar.coin = 999;
  Open();
  f.Press(X50(2));
  // Pressing the button buys and refuses nothing by itself. The first attempt comes with the first
  // step, so the message must be absent for two frames and present at the third.
  f.game().Frames(2);  // 0.033 s
  EXPECT_EQ(f.MessageCount(), 0u);
  f.game().Frames(1);  // 0.05 s: the first tick
  EXPECT_EQ(f.LastMessage(), "Lack of money");
  EXPECT_TRUE(f.Shown(Single(2)));
  EXPECT_TRUE(f.Shown(X50(2)));
  EXPECT_FALSE(pop->rows[2].AUTO_ING);
  EXPECT_EQ(GameVar.jaksal_mess_level, 1u);
  EXPECT_EQ(GameVar.coin, 999u);
  f.game().Seconds(1);
  // Still one message after a further second: a refusal ends the run instead of being repeated at
  // every step.
  EXPECT_EQ(f.MessageCount(), 1u);
}

TEST_F(UpgradeScreen, AnAutoRunLocksTheOtherMoneyRows) {
  GameVar.coin = 1'000'000'000;
  GameVar.bosuk = 100;
  // From level 10 a full run of 49 would reach 59. Ending at 50 therefore proves that the
  // harpoon's cap stopped it and not the run's own count.
  GameVar.jaksal_power_level = 10;
  Open();
  f.Press(X50(1));
  // Two steps of 0.05 s, so 10 becomes 12.
  f.game().Seconds(0.1f);
  EXPECT_EQ(GameVar.jaksal_power_level, 12u);
  f.Press(Single(2));
  EXPECT_EQ(GameVar.jaksal_mess_level, 1u);
  f.Press(X50(5));
  EXPECT_TRUE(f.Shown(Single(5)));  // the other row's start is ignored outright
  EXPECT_FALSE(pop->rows[5].AUTO_ING);
  // The gem rows stay open during a run; each sells one level, and 24 gems are spent in total.
  for (int n : {4, 8, 10}) f.Press(Single(n));
  EXPECT_EQ(GameVar.jaksal_cool_level, 2);
  EXPECT_EQ(GameVar.cri_p_level, 2u);
  EXPECT_EQ(GameVar.giftbox_rate_level, 2);
  EXPECT_EQ(GameVar.bosuk, 100 - 10 - 7 - 7);
  // The run goes on while the screen is hidden.
  f.Press("HUD/bottom/upgrade");
  // 40 levels and the refused step need 2.05 s in all, so 3 s is enough for the run to finish out
  // of sight.
  f.game().Seconds(3);
  EXPECT_EQ(GameVar.jaksal_power_level, 50u);  // stopped by the cap of harpoon 1
  EXPECT_EQ(f.LastMessage(), "If you want to keep upgrading, replace it with a better harpoon");
  EXPECT_FALSE(pop->AnyAutoRun());
}

}  // namespace
}  // namespace tolm::test
