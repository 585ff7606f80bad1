// The time mode of every sixth new step and of the boss, and the crazy-time spawn caps.
#include "WorldFixture.h"
#include "platform/render/Text.h"

namespace tolm::test {
namespace {

// Dives to timed steps and watches the countdown, its panel and the flags in GameVar through
// success, failure and the boss. Which step is timed depends on time_deep_index, which moves on
// only when a timed step is cleared, so tests that dive twice rely on what the first dive left.
// Crazy time is tested here too, as it changes how many fish the same spawner keeps alive.
class TimeModeTest : public WorldTest {
 protected:
  bool PanelShown() { return fish().timer_txt->gameObject().parent()->activeSelf(); }
};

TEST_F(TimeModeTest, StepSixIsTimedUntilClearedAndThenStepTwelveIs) {
  DiveTo(6);
  EXPECT_TRUE(GameVar.TIME_DEEP_ING);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Message(), "Capture in time");
  EXPECT_EQ(StageTables::Get().Goal(6), 15);
  game.Frames(1);
  EXPECT_NEAR(fish().time, 25.0f, 0.05f);
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Goal: Catch 15");

  // Each catch below the goal adds 2 s, never above 25 s.
  game.Seconds(5);
  float before = fish().time;
  KillFish(1);
  // The catch itself takes 0.8 s of play, so the net gain is 1.2 s: about 20 s left becomes 21.2
  // s.
  EXPECT_NEAR(fish().time, before + 2 - 0.8f, 0.05f);
  // Thirteen more make 14 of the goal of 15, so the step must still be running. Unlimited, a gain
  // of 1.2 s each would bring the time to about 36 s, well over the limit.
  KillFish(13);
  EXPECT_LE(fish().time, 25.0f);
  EXPECT_TRUE(GameVar.TIME_DEEP_ING);
  KillFish(1);
  EXPECT_FALSE(GameVar.TIME_DEEP_ING);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(GameVar.time_deep_index, 2u);
  EXPECT_EQ(GameVar.current_kill_fish_num, 15);
  GoUpAndSurface();

  DiveTo(6);
  EXPECT_FALSE(GameVar.TIME_DEEP_ING) << "step 6 is an ordinary step now";
  GoUpAndSurface();
  DiveTo(12);
  EXPECT_TRUE(GameVar.TIME_DEEP_ING);
}

TEST_F(TimeModeTest, AddedTimeNeverLiftsTheCountdownAbove25Seconds) {
  DiveTo(6);
  // Leaves 24.5 s, close enough to the limit for the 2 s of one catch to overshoot it; the bar's
  // scale must then be exactly full, not above 1.
  game.Seconds(0.5f);
  Kill(SomeFishAlive());
  EXPECT_NEAR(fish().time, 25.0f, 0.01f);
  EXPECT_NEAR(fish().FVectorTime.x, 1.0f, 0.001f);
  EXPECT_EQ(fish().timer_txt->text, "25.00초");
}

TEST_F(TimeModeTest, AFailedStepEndsTheDiveAndStartsAgainFromNothing) {
  DiveTo(6);
  KillFish(3);
  EXPECT_EQ(GameVar.current_kill_fish_num, 3);
  // Longer than the 25 s the countdown can hold at most, so it runs out whatever the three catches
  // added.
  game.Seconds(30);
  EXPECT_EQ(Message(), "Failed to catch in time!");
  EXPECT_FALSE(GameVar.TIME_DEEP_ING);
  EXPECT_NE(bg().phase(), BGManager::Phase::AtStep);
  WaitFor(BGManager::Phase::Surface, 10);
  // The index has not moved, so step 6 is timed again on the next dive.
  EXPECT_EQ(GameVar.time_deep_index, 1u);

  DiveTo(6);
  EXPECT_EQ(GameVar.current_kill_fish_num, 0);
  EXPECT_TRUE(GameVar.TIME_DEEP_ING);
  game.Frames(1);
  EXPECT_NEAR(fish().time, 25.0f, 0.05f);
  EXPECT_EQ(game.TextOf("HUD/catch_txt"), "X 0 catched");
}

TEST_F(TimeModeTest, TheBossHasFiftySecondsAndOneCatchAndNeverComesBack) {
  GameVar.jaksal_power_level = 200000;  // about five hits for the boss's million
  DiveTo(232);
  game.Frames(1);
  EXPECT_NEAR(fish().time, 50.0f, 0.05f);
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Goal: Catch 1");
  Fish_Level_1& boss = SomeFishAlive();
  EXPECT_EQ(boss.gameObject().name(), "bfish_78(Clone)");
  EXPECT_EQ(boss.speed, 80.0f);
  EXPECT_EQ(Fish().size(), 1u);
  // On an ordinary step a full boat would keep the catch from being counted.
  GameVar.total_catch_fish_num = GameVar.get_sheep_capacity();  // the kill counts even so
  uint64_t coin = GameVar.coin;
  int hits = Kill(boss);
  EXPECT_TRUE(GameVar.KILL_BOSS);
  // Each hit pays the power of 200000 times the hit factor 820 of step 232, and the kill pays 232
  // * 20000 = 4640000. The hits are counted by Kill because their number can vary.
  EXPECT_EQ(GameVar.coin, coin + hits * 200000ull * 820 + 4640000ull);
  GoUpAndSurface();

  DiveTo(232);
  // Gives the spawner time to act, so that an empty sea means no boss is coming and not that it is
  // late.
  game.Seconds(2);
  EXPECT_FALSE(GameVar.TIME_DEEP_ING);
  EXPECT_TRUE(Fish().empty());
}

TEST_F(TimeModeTest, CrazyTimeRaisesTheCapAndItsEndLeavesTheExtraFish) {
  DiveTo(1);
  game.Seconds(2);
  EXPECT_EQ(fish().current_fish_num, 10);
  GameVar.AUTO_ENERGY_FULL_TIME = true;
  fish().StartTopFever();
  game.Seconds(3);
  EXPECT_EQ(fish().current_fish_num, 50);
  EXPECT_EQ(Fish().size(), 50u);
  GameVar.AUTO_ENERGY_FULL_TIME = false;
  fish().StopTopFever();
  game.Seconds(2);
  EXPECT_EQ(Fish().size(), 50u);
  // With 49 left, far above the ordinary cap of 10, the gap must stay open; only the fever's cap
  // of 50 would fill it.
  KillFish(1);
  game.Seconds(2);
  EXPECT_EQ(Fish().size(), 49u) << "no refill above the cap of 10";
}

}  // namespace
}  // namespace tolm::test
