// Which taps fire: each of the filters of the tap dispatch.
#include <functional>
#include <string>

#include "PlayFixture.h"
#include "play/GoldFishTimer.h"
#include "shell/UIManager.h"

namespace tolm::test {
namespace {

// Checks which taps on open water turn into a shot, by blocking one condition at a time and
// tapping the same point. Each test goes through a shared probe that taps once and reports whether
// the shot went off. Most tests then lift the block and tap again, so a refusal can be put down to
// that one condition.
class TapTest : public PlayTest {
 protected:
  TapTest() { GameVar.PUNCH_AVAIL = true; }
  bool TapFires() {
    Quiet();
    uint64_t before = GameVar.curr_jaksal_mess;
    game.TapWorld({420, 460});
    bool fired = Played("shoot") == 1;
    // The sound and the stock must agree: a shot costs exactly one harpoon at the starting power,
    // and a refused tap costs none.
    EXPECT_EQ(fired, GameVar.curr_jaksal_mess == before - 1);
    // Lets the shoot clip run out; otherwise the next probe would be ignored because of this shot,
    // not the filter under test.
    game.Seconds(0.3f);
    return fired;
  }
  UIManager& ui() { return *scene().FindComponentWithTag<UIManager>("ui_manager"); }
};

TEST_F(TapTest, ATapOnTheWaterFires) {
  EXPECT_TRUE(TapFires());
}

TEST_F(TapTest, ATapOnAHudControlFiresNothingAndPressesTheControl) {
  // The gold fever button at the surface with a full gauge: it refuses, the gauge stays full.
  auto* gold = game.Object("HUD/gold")->GetComponent<GoldFishTimer>();
  // At 0.002 a step, 500 steps make a full gauge; the extra one covers float rounding.
  for (int i = 0; i < 501; ++i) gold->CreaseUP();
  Quiet();
  game.TapObject("HUD/gold");
  EXPECT_EQ(Played("shoot"), 0);
  EXPECT_EQ(GameVar.curr_jaksal_mess, 100u);
  EXPECT_EQ(PopupText(), "Can only be used while underwater");
  EXPECT_EQ(gold->fill(), 1.0f);
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
}

TEST_F(TapTest, TheBackdropBehindAConfirmationKeepsTapsOffTheWater) {
  touch().ShowBack();
  EXPECT_FALSE(TapFires());
  touch().HideBack();
  EXPECT_TRUE(TapFires());
}

TEST_F(TapTest, NoShotWhileShootingIsNotAllowedOrAutoShootingRuns) {
  struct {
    const char* what;
    bool GameVarRecord::*flag;
    bool value;
  } cases[] = {{"moving", &GameVarRecord::PUNCH_AVAIL, false},
               {"auto 1m", &GameVarRecord::AUTO_TOUCH_TIME_1M, true},
               {"auto 3m", &GameVarRecord::AUTO_TOUCH_TIME_5M, true}};
  for (auto& c : cases) {
    GameVar.*c.flag = c.value;
    EXPECT_FALSE(TapFires()) << c.what;
    // Leaves the flag at its permitting value, so the next case is blocked by its own flag alone.
    GameVar.*c.flag = !c.value;
    EXPECT_TRUE(TapFires()) << c.what;
  }
}

TEST_F(TapTest, NoShotWhileAnyScreenIsOpen) {
  GameObject* UIManager::*screens[] = {
      &UIManager::InfoPop, &UIManager::UpgradePop,       &UIManager::DoguPop,
      &UIManager::ItemPop, &UIManager::StorePop,         &UIManager::MissionPop,
      &UIManager::EnvPop,  &UIManager::GiftBoxRewardPop, &UIManager::RankPop,
      &UIManager::MapPop,  &UIManager::FreeBosukPop,     &UIManager::SelectDeepPop};
  for (auto field : screens) {
    GameObject* screen = ui().*field;
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    EXPECT_FALSE(TapFires()) << screen->name();
    // Closed before the next one opens, so each refusal belongs to a single screen.
    screen->SetActive(false);
  }
  EXPECT_TRUE(TapFires());
}

}  // namespace
}  // namespace tolm::test
