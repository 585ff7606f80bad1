// A whole first game on the headless platform, played with taps only: dive, shoot the fish of
// every step by tapping the water, spend the money on upgrades between dives, get stopped by the
// rope at step 5, lengthen it, and clear the time-limited step 6 before its countdown ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "screens/ScreenFixture.h"
#include "screens/UpgradeRows.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/FishTables.h"
#include "world/O2Timer.h"

namespace tolm::test {
namespace {

using Phase = BGManager::Phase;

class ProgressScenario : public ::testing::Test {
 protected:
  Phase phase() { return f.bg->phase(); }
  static std::string Single(int n) {
    return "Screens/UpgradePop/panel/rows/content/row_" + std::to_string(n) + "/upgrade_btn_" +
           std::to_string(n);
  }

  // One tap on open water whenever a shot can go: the diver aims at the nearest fish.
  void Shoot() {
    if (GameVar.PUNCH_AVAIL && !GameVar.PUNCH_DELAY &&
        GameVar.curr_jaksal_mess >= GameVar.get_wast_jaksal_stuff_per())
      f.game().TapScreen({480, 430});
    else
      f.game().Frames(1);
  }

  // At the surface, as a player would: the rope when it held the diver back, then the cheapest
  // of the rows worth having (production, power, capacity, oxygen) while the screen shows one
  // affordable, each up to a sensible level.
  void Shop() {
    f.Press("HUD/bottom/upgrade");
    ASSERT_TRUE(f.ui->UpgradePop->activeSelf());
    const std::map<int, uint64_t> wanted = {{1, 16}, {2, 8}, {3, 8}, {5, 12}};
    if (need_rope && GameVar.line_level == 1) {
      ASSERT_TRUE(Buy(6));
    }
    // A full boat counts no more catches: room for the next steps first.
    while (GameVar.total_catch_fish_num + 20 > GameVar.get_sheep_capacity() &&
           f.ColorOf(Single(9)) == kit::kAffordable && Buy(9)) {
    }
    for (bool bought_one = true; bought_one;) {
      bought_one = false;
      int cheapest = 0;
      for (auto [n, up_to] : wanted) {
        const UpgradeRow& row = UpgradeRowOf(n);
        if (row.level() >= up_to || f.ColorOf(Single(n)) != kit::kAffordable) continue;
        if (!cheapest || row.price() < UpgradeRowOf(cheapest).price()) cheapest = n;
      }
      if (cheapest) bought_one = Buy(cheapest);
    }
    f.Press("Screens/UpgradePop/panel/close");
    ASSERT_FALSE(f.ui->isPopup());
  }
  bool Buy(int n) {
    const uint64_t level = UpgradeRowOf(n).level();
    f.Press(Single(n));
    if (UpgradeRowOf(n).level() == level) return false;
    ++bought[n];
    return true;
  }

  ScreenFixture f;
  std::map<int, int> bought;
  bool need_rope = false;
};

TEST_F(ProgressScenario, FreshGameEarnsUpgradesPassesTheRopeAndTheTimeStep) {
  ASSERT_EQ(phase(), Phase::Surface);
  ASSERT_EQ(GameVar.coin, 0u);
  int dives = 0, time_step_tries = 0;
  bool time_step_cleared = false;
  // At most an hour of play.
  for (int frame = 0; frame < 60 * 3600 && !time_step_cleared; ++frame) {
    switch (phase()) {
      case Phase::Surface:
        // A player waits for a full tank and a full stock before diving again.
        if (f.bg->aO2Timer->fill() > 0 ||
            GameVar.curr_jaksal_mess < GameVar.get_jaksal_total_mess()) {
          f.game().Frames(30);
          break;
        }
        Shop();
        f.Press("HUD/dive_btn");
        ++dives;
        if (GameVar.target_deep_level == 6) ++time_step_tries;
        break;
      case Phase::AtStep: {
        const uint64_t step = GameVar.target_deep_level;
        if (!f.Shown("HUD/next_btn") ||
            GameVar.current_kill_fish_num < StageTables::Get().Goal(step)) {
          Shoot();
          break;
        }
        // The first rope stops the diver at step 5: he earns there until the longer rope is
        // affordable, then goes up to buy it.
        if (step == 5 && GameVar.line_level == 1) {
          if (!need_rope) {
            f.Press("HUD/next_btn");
            EXPECT_EQ(phase(), Phase::AtStep);
            EXPECT_EQ(f.LastMessage(), "This is the limit of the rope. Please lengthen the rope");
            need_rope = true;
          } else if (GameVar.coin >= GameVar.getUpgradePrice_6()) {
            f.Press("HUD/up_btn");
          } else {
            Shoot();
          }
          break;
        }
        if (step == 6) {
          time_step_cleared = !GameVar.TIME_DEEP_ING;
          break;
        }
        f.Press("HUD/next_btn");
        break;
      }
      default:
        f.game().Frames(1);
    }
  }
  ASSERT_TRUE(time_step_cleared) << "an hour of play did not clear step 6";
  EXPECT_GE(time_step_tries, 1);
  EXPECT_EQ(GameVar.time_deep_index, 2u) << "the next time-limited step is 12";
  const auto& shown = f.spy->texts;
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Capture in time"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "You have cleared the time mode"), shown.end());
  EXPECT_TRUE(need_rope) << "the first rope stops the diver at step 5";
  EXPECT_EQ(GameVar.line_level, 2u);
  EXPECT_GT(bought[1] + bought[3], 0) << "money went into the harpoon";
  EXPECT_GT(dives, 1);

  // 120 m of rope end at step 6: Next is refused again, and the diver goes up.
  f.Press("HUD/next_btn");
  EXPECT_EQ(f.LastMessage(), "This is the limit of the rope. Please lengthen the rope");
  EXPECT_EQ(GameVar.deep_level, 6u);
  f.Press("HUD/up_btn");
  for (int i = 0; i < 60 * 20 && phase() != Phase::Surface; ++i) f.game().Frames(1);
  ASSERT_EQ(phase(), Phase::Surface);
  EXPECT_EQ(f.TextOf("HUD/dive_btn/txt"), "120m\ndive");
}

}  // namespace
}  // namespace tolm::test
