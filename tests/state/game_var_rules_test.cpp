// The record's defaults and its rules: stats, prices, affordability and names.
#include <gtest/gtest.h>

#include <functional>

#include "state/Format.h"
#include "state/GameVar.h"

namespace tolm {
namespace {

// Checks the record's defaults and rules in memory, with no store attached. Tests set levels,
// items or money on a record and compare what its getters, price methods and checks return. Many
// work on the global GameVar, so the fixture replaces it with a fresh record before and after each
// test and nothing leaks into the next one. Table tests pair a setup or a member pointer with the
// expected result. Price expectations come from RunningSum, a slow but plain version of the sum
// inside the price formula.
class GameVarTest : public ::testing::Test {
 protected:
  void SetUp() override { GameVar = GameVarRecord{}; }
  void TearDown() override { GameVar = GameVarRecord{}; }
};

TEST_F(GameVarTest, FreshRecordHoldsTheStartingGame) {
  const GameVarRecord& g = GameVar;
  EXPECT_EQ(g.coin, 0u);
  EXPECT_EQ(g.bosuk, 0);
  for (uint64_t level :
       {g.jaksal_level, g.jaksal_power_level, g.jaksal_mess_level, g.jaksal_up_level,
        g.o2_sort_level, g.o2_level, g.line_sort_level, g.line_level, g.sheep_sort,
        g.sheep_capa_level, g.cri_rate_level, g.cri_p_level, g.deep_level, g.time_deep_index}) {
    EXPECT_EQ(level, 1u);
  }
  EXPECT_EQ(g.jaksal_cool_level, 1);
  EXPECT_EQ(g.giftbox_rate_level, 1);
  EXPECT_EQ(g.curr_jaksal_mess, 100u);
  EXPECT_EQ(g.target_deep_level, 0u);
  EXPECT_EQ(g.nara, "Korean");
  // Exact comparison is fine here, since both sides are the same float literal with no arithmetic
  // in between.
  EXPECT_EQ(g.ver, 1.01f);
  EXPECT_EQ(g.free_gem_num, 10);
  EXPECT_EQ(g.ads_reward_sort, 1);
  EXPECT_FALSE(g.debug || g.GLASS || g.SHOES || g.CAP || g.LIGHT || g.TOLM_JAKSAL || g.CROWN ||
               g.KILL_BOSS || g.PUNCH_AVAIL || g.FREE_BOSUK_COUNING);
  EXPECT_EQ(g.coin_ui_pos, Vec3{});
  // Missions count from 1 up to and including kMissionCount, so these arrays need kMissionCount +
  // 1 slots.
  for (int k = 1; k <= kMissionCount; ++k) {
    EXPECT_EQ(g.KILLSU_REWARD_LEVEL[k], 0);
    EXPECT_EQ(g.mission_level[k], 0);
  }
}

TEST_F(GameVarTest, EveryMissionOwnsItsGoalsFromTenToAThousand) {
  for (int k = 1; k <= kMissionCount; ++k) {
    // The current mission level is the index into the mission's goals, so level 0 points at the
    // first goal, 10.
    EXPECT_EQ(GameVar.MISSION_GOAL[k][GameVar.mission_level[k]], 10.0f);
    EXPECT_EQ(GameVar.MISSION_GOAL[k][1], 50.0f);
    EXPECT_EQ(GameVar.MISSION_GOAL[k][13], 1000.0f);
  }
  // Changing one mission's goal must leave its neighbours alone, which would fail if the missions
  // shared one row of goals.
  GameVar.MISSION_GOAL[3][0] = 99.0f;
  EXPECT_EQ(GameVar.MISSION_GOAL[2][0], 10.0f);
  EXPECT_EQ(GameVar.MISSION_GOAL[4][0], 10.0f);
}

TEST_F(GameVarTest, StatsAtTheFirstLevels) {
  const GameVarRecord& g = GameVar;
  EXPECT_EQ(g.get_jaksal_power(), 1u);
  EXPECT_EQ(g.get_jaksal_total_power(), 1u);
  EXPECT_EQ(g.get_critical_power_besu(), 1.1f);
  // 1 * 1.1 = 1.1, and the fraction is dropped because the total is a whole number.
  EXPECT_EQ(g.get_critical_total_power(), 1u);
  EXPECT_EQ(g.get_critical_rate(), 1.0f);
  EXPECT_EQ(g.get_jaksal_mess(), 100u);
  EXPECT_EQ(g.get_jaksal_total_mess(), 100u);
  EXPECT_EQ(g.get_jaksal_up(), 1u);
  EXPECT_EQ(g.get_jaksal_total_up(), 1u);
  EXPECT_EQ(g.get_wast_jaksal_stuff_per(), 1u);
  // 1 - (0.03 + 0.3) in single precision lies just below 0.67.
  EXPECT_EQ(g.get_jaksal_cool(), 0.669999957f);
  EXPECT_EQ(FormatGeneral(g.get_jaksal_cool()), "0.67");
  EXPECT_EQ(g.get_o2(), 27.0f);
  EXPECT_EQ(g.get_line(), 100u);
  EXPECT_EQ(g.get_sheep_capacity(), 100u);
  EXPECT_EQ(g.get_giftbox_rate(), 2.1f);
  EXPECT_EQ(FormatGeneral(g.get_giftbox_rate()), "2.1");
}

// One row of the stat table. The getter is held in a std::function, so a member function pointer
// can be called with the record as its argument.
struct StatCase {
  const char* what;
  std::function<void(GameVarRecord&)> setup;
  std::function<uint64_t(const GameVarRecord&)> stat;
  uint64_t expected;
};

TEST_F(GameVarTest, StatsWithItemsAndLevels) {
  // Item bonuses are cut to whole numbers, not rounded: capacity level 2 is 105, and 105 * 1.5 =
  // 157.5 gives 157. The two overflow rows behave differently. Plain capacity is 100 + 5 * (level
  // - 1) in wrapping 64-bit arithmetic, so the largest level acts like -1 and gives 100 - 10 = 90.
  // Power multiplied by an item stops at UINT64_MAX instead.
  const StatCase cases[] = {
      {"power 10, goggles and crown",
       [](GameVarRecord& g) { g.jaksal_power_level = 10, g.GLASS = g.CROWN = true; },
       &GameVarRecord::get_jaksal_total_power, 30},
      {"power 10, goggles, crown and gold trident",
       [](GameVarRecord& g) {
         g.jaksal_power_level = 10, g.GLASS = g.CROWN = g.TOLM_JAKSAL = true;
       },
       &GameVarRecord::get_jaksal_total_power, 60},
      {"power 3, goggles: 4.5 truncated",
       [](GameVarRecord& g) { g.jaksal_power_level = 3, g.GLASS = true; },
       &GameVarRecord::get_jaksal_total_power, 4},
      {"capacity 2 with flippers",
       [](GameVarRecord& g) { g.jaksal_mess_level = 2, g.SHOES = true; },
       &GameVarRecord::get_jaksal_total_mess, 157},
      {"production 3 with cap", [](GameVarRecord& g) { g.jaksal_up_level = 3, g.CAP = true; },
       &GameVarRecord::get_jaksal_total_up, 4},
      {"shot cost at power 3", [](GameVarRecord& g) { g.jaksal_power_level = 3; },
       &GameVarRecord::get_wast_jaksal_stuff_per, 1},
      {"shot cost at power 4", [](GameVarRecord& g) { g.jaksal_power_level = 4; },
       &GameVarRecord::get_wast_jaksal_stuff_per, 2},
      {"shot cost at power 8", [](GameVarRecord& g) { g.jaksal_power_level = 8; },
       &GameVarRecord::get_wast_jaksal_stuff_per, 3},
      // Total power 30 (goggles), multiplier 1.5, lantern: 45 * 1.5 = 67.5.
      {"critical: power 20 with goggles, critical level 5, lantern",
       [](GameVarRecord& g) {
         g.jaksal_power_level = 20, g.GLASS = g.LIGHT = true, g.cri_p_level = 5;
       },
       &GameVarRecord::get_critical_total_power, 67},
      // The product is taken in single precision: 30 * 2.0999999f = 62.999996, not 63.
      {"critical: power 30, critical level 11",
       [](GameVarRecord& g) { g.jaksal_power_level = 30, g.cri_p_level = 11; },
       &GameVarRecord::get_critical_total_power, 62},
      // ... and 45 * 1.4f rounds up to 63 where double would give 62.99999.
      {"critical: power 45, critical level 4",
       [](GameVarRecord& g) { g.jaksal_power_level = 45, g.cri_p_level = 4; },
       &GameVarRecord::get_critical_total_power, 63},
      {"capacity wraps at the top", [](GameVarRecord& g) { g.jaksal_mess_level = UINT64_MAX; },
       &GameVarRecord::get_jaksal_mess, 90},
      {"rope at level 4", [](GameVarRecord& g) { g.line_level = 4; }, &GameVarRecord::get_line,
       160},
      {"boat at level 3", [](GameVarRecord& g) { g.sheep_capa_level = 3; },
       &GameVarRecord::get_sheep_capacity, 130},
      // Far past every cap the product no longer fits: it stops at the top instead of wrapping.
      {"power beyond 2^64 after goggles",
       [](GameVarRecord& g) { g.jaksal_power_level = UINT64_MAX, g.GLASS = true; },
       &GameVarRecord::get_jaksal_total_power, UINT64_MAX},
  };
  for (const StatCase& c : cases) {
    // A new record per row keeps items and levels of earlier rows from adding up.
    GameVarRecord g;
    c.setup(g);
    EXPECT_EQ(c.stat(g), c.expected) << c.what;
  }
}

TEST_F(GameVarTest, CoolDownStaysAboveATenthAtLevelTwentyAndDropsAtTwentyOne) {
  GameVar.jaksal_cool_level = 20;
  EXPECT_EQ(GameVar.get_jaksal_cool(), 0.100000024f);  // 1 - 0.9 in single precision
  EXPECT_EQ(FormatGeneral(GameVar.get_jaksal_cool()), "0.1");
  GameVar.jaksal_cool_level = 21;
  EXPECT_EQ(GameVar.get_jaksal_cool(), 0.07f);
  // The level 1 formula, 1 - (0.03 * level + 0.3), would be far below zero here. The floor of 0.07
  // keeps the cool-down positive however high the level goes.
  GameVar.jaksal_cool_level = 1000;
  EXPECT_EQ(GameVar.get_jaksal_cool(), 0.07f);
}

// Growth counts from the level 1 value: 1.1 + 9 * 0.1 = 2 for critical power, 1 + 10 * 0.1 = 2 for
// the rate, 27 + 39 * 2 = 105 for oxygen and 2.1 + 29 * 0.1 = 5 for the gift box. Steps of 0.1 are
// not exact in a float, so those results are compared as text.
TEST_F(GameVarTest, FloatStatsGrowByTheirSteps) {
  GameVar.cri_p_level = 10;
  GameVar.cri_rate_level = 11;
  GameVar.o2_level = 40;
  GameVar.giftbox_rate_level = 30;
  EXPECT_EQ(FormatGeneral(GameVar.get_critical_power_besu()), "2");
  EXPECT_EQ(FormatGeneral(GameVar.get_critical_rate()), "2");
  EXPECT_EQ(GameVar.get_o2(), 105.0f);
  EXPECT_EQ(FormatGeneral(GameVar.get_giftbox_rate()), "5");
}

// The literal running sum of the rules, against which the closed form is held.
uint64_t RunningSum(uint64_t n) {
  uint64_t sum = 0;
  // The upper end is excluded: n = 4 gives 1 + 2 + 3 = 6, while 0 and 1 both give 0. The time
  // grows with n, so use it for small levels only.
  for (uint64_t i = 1; i < n; ++i) sum += i;
  return sum;
}

// Member pointers let one loop set the level and read the price of different upgrades. The number
// only labels failures; the factor is what the running sum is multiplied by.
struct PriceRule {
  int number;
  uint64_t GameVarRecord::*level;
  uint64_t (GameVarRecord::*price)() const;
  uint64_t factor;
};

// Numbers 4, 8 and 10 are absent because they cost gems at a fixed price. The affordability test
// picks rows by index, so reordering this table would pair prices with the wrong checks.
const PriceRule kMoneyPrices[] = {
    {1, &GameVarRecord::jaksal_power_level, &GameVarRecord::getUpgradePrice_1, 100},
    {2, &GameVarRecord::jaksal_mess_level, &GameVarRecord::getUpgradePrice_2, 100},
    {3, &GameVarRecord::jaksal_up_level, &GameVarRecord::getUpgradePrice_3, 100},
    {5, &GameVarRecord::o2_level, &GameVarRecord::getUpgradePrice_5, 100},
    {6, &GameVarRecord::line_level, &GameVarRecord::getUpgradePrice_6, 150},
    {7, &GameVarRecord::cri_rate_level, &GameVarRecord::getUpgradePrice_7, 1500},
    {9, &GameVarRecord::sheep_capa_level, &GameVarRecord::getUpgradePrice_9, 50},
};

TEST_F(GameVarTest, MoneyPricesAtTheFirstLevels) {
  for (const PriceRule& rule : kMoneyPrices) {
    const uint64_t k = rule.factor;
    // Indexed by level. Levels 0 and 1 share the base price because their sum is empty; level 4
    // adds 1 + 2 + 3 = 6 factors, so upgrade 1 costs 1600.
    const uint64_t expected[] = {1000, 1000, 1000 + k, 1000 + 3 * k, 1000 + 6 * k};
    for (uint64_t level = 0; level <= 4; ++level) {
      GameVarRecord g;
      g.*rule.level = level;
      EXPECT_EQ((g.*rule.price)(), expected[level])
          << "upgrade " << rule.number << " level " << level;
    }
  }
  GameVar.jaksal_power_level = 4;
  EXPECT_EQ(GameVar.getUpgradePrice_1(), 1600u);
  GameVar.cri_rate_level = 2;
  EXPECT_EQ(GameVar.getUpgradePrice_7(), 2500u);
}

TEST_F(GameVarTest, PriceSumIsTheWrappingRunningSum) {
  for (uint64_t level = 0; level < 3000; level += 7) {
    GameVar.jaksal_power_level = level;
    // ASSERT stops at the first wrong level instead of reporting hundreds of them.
    ASSERT_EQ(GameVar.getUpgradePrice_1(), 1000 + 100 * RunningSum(level)) << level;
  }
  // Far beyond any cap the sum wraps modulo 2^64, exactly as the running sum would.
  for (uint64_t level : {uint64_t{1} << 32, (uint64_t{1} << 33) + 3, UINT64_MAX}) {
    // The product needs more than 64 bits: for 2^33 + 3 it is about 2^66. Halving has to come
    // before the cut to 64 bits, otherwise the lost high bits would give a wrong sum.
    const unsigned __int128 n = level;
    const auto t = static_cast<uint64_t>(n * (n - 1) / 2);
    GameVar.line_level = level;
    EXPECT_EQ(GameVar.getUpgradePrice_6(), 1000 + 150 * t) << level;
  }
}

TEST_F(GameVarTest, GemPricesAreFixed) {
  // Levels far above 1 show that these prices do not depend on the level.
  GameVar.jaksal_cool_level = 30;
  GameVar.cri_p_level = 30;
  GameVar.giftbox_rate_level = 30;
  EXPECT_EQ(GameVar.getUpgradePrice_4(), 10u);
  EXPECT_EQ(GameVar.getUpgradePrice_8(), 7u);
  EXPECT_EQ(GameVar.getUpgradePrice_10(), 7u);
}

TEST_F(GameVarTest, ToolPricesAreTheUpgradePriceAtTheCap) {
  EXPECT_EQ(GameVar.getDoguPrice_1(1), 123500u);  // 1000 + 100 * T(50)
  EXPECT_EQ(GameVar.getDoguPrice_5(1), 79000u);   // 1000 + 100 * T(40)
  EXPECT_EQ(GameVar.getDoguPrice_9(1), 22750u);   // 1000 + 50 * T(30)
  // The argument multiplies the cap: for tool 1, 1 means level 50 and 2 means level 100. An
  // argument of 0 leaves just the base price of 1000.
  EXPECT_EQ(GameVar.getDoguPrice_1(2), 1000 + 100 * RunningSum(100));
  EXPECT_EQ(GameVar.getDoguPrice_9(0), 1000u);
  // With the level at the cap, the upgrade price and the tool price must agree.
  GameVar.jaksal_power_level = 50;
  EXPECT_EQ(GameVar.getDoguPrice_1(1), GameVar.getUpgradePrice_1());
}

TEST_F(GameVarTest, MoneyUpgradesAreAffordableFromTheExactPrice) {
  using Check = bool (GameVarRecord::*)() const;
  // Each pair joins a price row with the check for the same upgrade number; the indexes skip the
  // gem upgrades.
  const std::pair<const PriceRule*, Check> checks[] = {
      {&kMoneyPrices[0], &GameVarRecord::CheckUpgrade_1_Enable},
      {&kMoneyPrices[1], &GameVarRecord::CheckUpgrade_2_Enable},
      {&kMoneyPrices[2], &GameVarRecord::CheckUpgrade_3_Enable},
      {&kMoneyPrices[3], &GameVarRecord::CheckUpgrade_5_Enable},
      {&kMoneyPrices[4], &GameVarRecord::CheckUpgrade_6_Enable},
      {&kMoneyPrices[5], &GameVarRecord::CheckUpgrade_7_Enable},
      {&kMoneyPrices[6], &GameVarRecord::CheckUpgrade_9_Enable},
  };
  for (const auto& [rule, check] : checks) {
    GameVarRecord g;
    g.*rule->level = 3;
    // Exactly the price must be enough and one coin less must not, which pins the comparison to
    // "at least". The subtraction cannot wrap, as prices here start at 1000.
    g.coin = (g.*rule->price)();
    EXPECT_TRUE((g.*check)()) << "upgrade " << rule->number;
    g.coin -= 1;
    EXPECT_FALSE((g.*check)()) << "upgrade " << rule->number;
  }
}

TEST_F(GameVarTest, GemUpgradesNeedTenOrSevenGems) {
  struct Case {
    bool (GameVarRecord::*check)() const;
    int32_t gems;
    bool expected;
  };
  // Gems are signed, unlike coins. The -5 row guards against comparing them as unsigned, where a
  // negative count would become huge and pass.
  const Case cases[] = {
      {&GameVarRecord::CheckUpgrade_4_Enable, 10, true},
      {&GameVarRecord::CheckUpgrade_4_Enable, 9, false},
      {&GameVarRecord::CheckUpgrade_8_Enable, 7, true},
      {&GameVarRecord::CheckUpgrade_8_Enable, 6, false},
      {&GameVarRecord::CheckUpgrade_10_Enable, 7, true},
      {&GameVarRecord::CheckUpgrade_10_Enable, 6, false},
      {&GameVarRecord::CheckUpgrade_10_Enable, -5, false},
  };
  for (const Case& c : cases) {
    GameVar.bosuk = c.gems;
    EXPECT_EQ((GameVar.*c.check)(), c.expected) << c.gems;
  }
}

TEST_F(GameVarTest, NamesFollowTheLanguageAndStopAtTheirTables) {
  struct Case {
    std::string (GameVarRecord::*name)(uint64_t) const;
    uint64_t kind;
    const char* korean;
    const char* english;
  };
  // The name tables end at 20, 6 and 9. Kind 0 and kinds past the end give an empty name, and
  // UINT64_MAX would expose an index cut to a smaller type.
  const Case cases[] = {
      {&GameVarRecord::GetJaksalName, 0, "", ""},
      {&GameVarRecord::GetJaksalName, 1, "콩알", "Bean"},
      {&GameVarRecord::GetJaksalName, 18, "큰사지창작살", "Monster's Harpoon"},
      {&GameVarRecord::GetJaksalName, 20, "큰닻작살", "Anger's Harpoon"},
      {&GameVarRecord::GetJaksalName, 21, "", ""},
      {&GameVarRecord::GetJaksalName, 22, "", ""},
      {&GameVarRecord::GetJaksalName, UINT64_MAX, "", ""},
      {&GameVarRecord::GetO2TankName, 1, "기본 산소통", "Base Tank"},
      {&GameVarRecord::GetO2TankName, 6, "최신 로켓산소통", "Rocker Tank"},
      {&GameVarRecord::GetO2TankName, 7, "", ""},
      {&GameVarRecord::GetSheepName, 0, "", ""},
      {&GameVarRecord::GetSheepName, 7, "스페인전함", "Spanish battleship"},
      {&GameVarRecord::GetSheepName, 9, "대형크즈루", "Cruise ship"},
      {&GameVarRecord::GetSheepName, 10, "", ""},
  };
  for (const Case& c : cases) {
    // Set again for each row, because the loop below leaves another language behind.
    GameVar.nara = "Korean";
    EXPECT_EQ((GameVar.*c.name)(c.kind), c.korean) << c.kind;
    // Only the exact text "Korean" selects Korean names. Lower case "korean" and other languages
    // fall back to English.
    for (const char* other : {"English", "Japanese", "korean"}) {
      GameVar.nara = other;
      EXPECT_EQ((GameVar.*c.name)(c.kind), c.english) << c.kind << " " << other;
    }
  }
}

}  // namespace
}  // namespace tolm
