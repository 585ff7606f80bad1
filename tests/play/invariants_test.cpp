// The rules the long plays check after every frame catch the faults they are for, and take the
// game's own payments and prices as they are.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "support/Invariants.h"

namespace tolm::test {
namespace {

// Plants one change at a time in GameVar and checks that the rules report just that fault, or
// nothing when a purchase was paid at its price. Each case carries its name, the change and a
// piece of the expected report. The fixture sets up the money before it builds the rules; the test
// then checks an untouched frame, makes the change, runs a frame and checks again.
struct Fault {
  const char* name;
  std::function<void()> make;
  const char* reported;  // a part of the line that names the broken rule; null: nothing broken
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Fault; failures
// then show the name in place of raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class InvariantsTest : public ::testing::TestWithParam<Fault> {
 protected:
  InvariantsTest() {
    game.Frames(2);
    GameVar.coin = 1000000;
    GameVar.bosuk = 100;
    // Built last, because money set after this point would itself be reported as coming from
    // nowhere.
    rules = std::make_unique<Invariants>(game.scene());
  }
  GameHarness game;
  // Declared after game and so destroyed before it, while the scene the rules were built on still
  // exists.
  std::unique_ptr<Invariants> rules;
};

TEST_P(InvariantsTest, AFrameIsCheckedAgainstTheRules) {
  ASSERT_TRUE(rules->Check().empty()) << "a quiet frame at the surface breaks nothing";
  GetParam().make();
  game.Frames(1);
  const std::vector<std::string> broken = rules->Check();
  if (!GetParam().reported) {
    EXPECT_TRUE(broken.empty()) << broken.front();
    return;
  }
  // Exactly one: a fault must not set off other rules as well. The assertion also keeps front()
  // from being called on an empty list.
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken.front().find(GetParam().reported), std::string::npos) << broken.front();
}

// The wrapped amounts are what unsigned subtraction below zero leaves: ~0 - 5 equals 0 - 6. The
// last lambda turns the case names into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, InvariantsTest,
    ::testing::Values(
        Fault{"MoneyFromNowhere", [] { GameVar.coin += 7; }, "money went from 1,000,000"},
        Fault{"UpgradeChargedTwice",
              [] {
                // Two prices are taken for a single level, so the payment does not match the
                // upgrade.
                GameVar.coin -= 2 * GameVar.getUpgradePrice_3();
                ++GameVar.jaksal_up_level;
              },
              "upgrade 3 at level 1"},
        Fault{"UpgradeAtItsPrice",
              [] {
                GameVar.coin -= GameVar.getUpgradePrice_6();
                ++GameVar.line_level;
              },
              nullptr},
        Fault{"ToolAtItsPrice",
              [] {
                // The price depends on the current kind, so it has to be taken before the kind
                // goes up.
                GameVar.coin -= GameVar.getDoguPrice_9(GameVar.sheep_sort);
                ++GameVar.sheep_sort;
              },
              nullptr},
        Fault{"UnpaidTool", [] { ++GameVar.o2_sort_level; }, "oxygen tank after kind 1"},
        Fault{"MoneyWrapped", [] { GameVar.coin = ~uint64_t{0} - 5; }, "money went from"},
        Fault{"LevelFalls", [] { GameVar.o2_level = 0; }, "oxygen level fell from 1 to 0"},
        Fault{"BestStepFalls", [] { GameVar.deep_level = 0; }, "best step fell"},
        Fault{"MissionTierFalls", [] { GameVar.mission_level[3] = -1; }, "mission 3 tier fell"},
        Fault{"StockAboveCapacity",
              [] { GameVar.curr_jaksal_mess = GameVar.get_jaksal_total_mess() + 1; },
              "above the capacity 100"},
        Fault{"StockWrapped", [] { GameVar.curr_jaksal_mess = ~uint64_t{0}; }, "harpoon stock"},
        Fault{"TwoPowerBoosts", [] { GameVar.POWER_2BE = GameVar.POWER_10BE = true; },
              "2 power boosts at once"},
        Fault{"BothAutoBoosts",
              [] { GameVar.AUTO_TOUCH_TIME_1M = GameVar.AUTO_TOUCH_TIME_5M = true; },
              "both auto-shooting boosts"}),
    [](const auto& info) { return std::string(info.param.name); });

// An owned item that goes missing is a broken rule too; it has to be owned first.
TEST(InvariantsOwned, AnOwnedItemIsNeverLost) {
  GameHarness game;
  game.Frames(2);
  // Set before the rules are built, so that they first see the cap as owned; its loss is then a
  // change they can notice.
  GameVar.CAP = true;
  Invariants rules(game.scene());
  GameVar.CAP = false;
  game.Frames(1);
  const std::vector<std::string> broken = rules.Check();
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken.front().find("cap was lost"), std::string::npos) << broken.front();
}

}  // namespace
}  // namespace tolm::test
