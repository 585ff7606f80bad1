// Which taps fire: each of the filters of the tap dispatch.
#include <functional>
#include <string>

#include "PlayFixture.h"
#include "shell/UIManager.h"

namespace tolm::test {
namespace {

class TapTest : public PlayTest {
 protected:
  TapTest() { GameVar.PUNCH_AVAIL = true; }
  bool TapFires() {
    Quiet();
    uint64_t before = GameVar.curr_jaksal_mess;
    game.TapWorld({300, 300});
    bool fired = Played("shoot") == 1;
    EXPECT_EQ(fired, GameVar.curr_jaksal_mess == before - 1);
    game.Seconds(0.3f);
    return fired;
  }
  UIManager& ui() { return *scene().FindComponentWithTag<UIManager>("ui_manager"); }
};

TEST_F(TapTest, ATapOnTheWaterFires) { EXPECT_TRUE(TapFires()); }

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
    GameVar.*c.flag = !c.value;
    EXPECT_TRUE(TapFires()) << c.what;
  }
}

TEST_F(TapTest, NoShotWhileAnyScreenIsOpen) {
  GameObject* UIManager::*screens[] = {
      &UIManager::InfoPop,   &UIManager::UpgradePop,       &UIManager::DoguPop,
      &UIManager::ItemPop,   &UIManager::StorePop,         &UIManager::MissionPop,
      &UIManager::EnvPop,    &UIManager::GiftBoxRewardPop, &UIManager::RankPop,
      &UIManager::MapPop,    &UIManager::FreeBosukPop,     &UIManager::SelectDeepPop};
  for (auto field : screens) {
    GameObject* screen = ui().*field;
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    EXPECT_FALSE(TapFires()) << screen->name();
    screen->SetActive(false);
  }
  EXPECT_TRUE(TapFires());
}

}  // namespace
}  // namespace tolm::test
