// A fresh game played by the automatic player until the first time-limited step is won: steps 1
// to 5 by their catch goals, then step 6 against its countdown. What the player reads on the way
// is what the rules say, and the money only ever moved by what the game paid and charged.
#include <cstdlib>

#include "play/AutoPlayFixture.h"
#include "world/FishTables.h"

namespace tolm::test {
namespace {

class FirstDive : public AutoPlayTest {
 protected:
  bool TimePanelShown() {
    GameObject* panel = game.Object("HUD/time_panel");
    return panel && panel->activeInHierarchy();
  }
  bool AtStepSix() {
    auto* bg = game.scene().FindComponentWithTag<BGManager>("bg_manager");
    return bg && bg->phase() == BGManager::Phase::AtStep && GameVar.target_deep_level == 6;
  }
};

TEST_F(FirstDive, StepsOneToFiveThenTheTimeLimitedStepSixIsWon) {
  EXPECT_EQ(game.TextOf("HUD/dive_btn/txt"), "20m\ndive");
  EXPECT_EQ(game.TextOf("HUD/coin_txt"), "0");

  // The first arrival at step 6: the countdown starts full.
  ASSERT_TRUE(PlayUntil([&] { return AtStepSix() && GameVar.TIME_DEEP_ING; }, 15 * 60))
      << "step 6 not reached; best step " << GameVar.deep_level;
  EXPECT_EQ(GameVar.time_deep_index, 1u);
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 120m");
  EXPECT_EQ(game.TextOf("HUD/target_txt"), "Target: tadpole(3Lv)");
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Goal: Catch 15");
  EXPECT_EQ(game.TextOf("HUD/catch_txt"), "X 0 catched") << "a time-limited step starts from zero";
  EXPECT_TRUE(TimePanelShown());
  EXPECT_EQ(game.TextOf("HUD/time_panel/caption"), "catch on time");
  EXPECT_EQ(game.TextOf("Screens/MomentMessagePop/txt"), "Capture in time");
  EXPECT_EQ(GameVar.KILLSU_REWARD_LEVEL[1], 0) << "catches above step 6 count for no mission";
  EXPECT_GE(GameVar.total_catch_fish_num, 50u) << "ten catches at each of steps 1 to 5";

  // Until the goal is met in time (the player may fail, shop and try again).
  std::string countdown_at_win, catch_at_win, message_at_win;
  bool panel_at_win = true;
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (GameVar.time_deep_index != 2) return false;
        countdown_at_win = game.TextOf("HUD/time_panel/timer_txt");
        catch_at_win = game.TextOf("HUD/catch_txt");
        message_at_win = game.TextOf("Screens/MomentMessagePop/txt");
        panel_at_win = TimePanelShown();
        return true;
      },
      20 * 60))
      << "the time-limited step was never won; tries ended at best step " << GameVar.deep_level;
  EXPECT_EQ(catch_at_win, "X 15 catched");
  EXPECT_EQ(message_at_win, "You have cleared the time mode");
  EXPECT_FALSE(panel_at_win) << "the countdown closes on the winning catch";
  ASSERT_GE(countdown_at_win.size(), 3u);
  EXPECT_EQ(countdown_at_win.substr(countdown_at_win.size() - 3), "초");
  const double left = std::atof(countdown_at_win.c_str());
  EXPECT_GT(left, 0.0);
  EXPECT_LE(left, 25.0) << "added time never lifts the countdown above 25 s";
  EXPECT_FALSE(GameVar.TIME_DEEP_ING);
  EXPECT_GE(GameVar.KILLSU_REWARD_LEVEL[1], 15) << "every catch at step 6 counts for mission 1";
  EXPECT_EQ(GameVar.current_kill_fish_num, StageTables::Get().Goal(6));

  // The player goes on to step 7, now the best step, and further until the dive ends.
  ASSERT_TRUE(PlayUntil([] { return GameVar.deep_level == 7; }, 60));
  ASSERT_TRUE(PlayUntil([&] { return AtSurface(); }, 10 * 60));
  EXPECT_EQ(game.TextOf("HUD/dive_btn/txt"), std::to_string(GameVar.deep_level * 20) + "m\ndive");
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 0m");
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (" +
                                                std::to_string(GameVar.total_catch_fish_num) + "/" +
                                                std::to_string(GameVar.get_sheep_capacity()) + ")");
  EXPECT_GT(GameVar.jaksal_power_level, 1u) << "money went into the harpoon";
  EXPECT_TRUE(broken.empty()) << Lines(broken);
  EXPECT_GT(rules->seen().kills, 50u);
}

}  // namespace
}  // namespace tolm::test

namespace tolm::test {
namespace {

// As `tolmking --headless --autoplay` starts: at the intro, which takes a touch to sign in and
// another to start; then the play scene and the first dive.
TEST(FirstDiveFromTheIntro, TheIntroIsTouchedThroughAndTheFirstCatchesFollow) {
  GameHarness game(GameOptions{.scene = "IntroScene", .load_save = false});
  AutoPlayer bot(game.scene());
  std::vector<AutoPlaySummary> minutes;
  for (int i = 0; i < 2 * 60 * 60; ++i) {
    bot.Step();
    game.Frames(1);
    if ((i + 1) % 3600 == 0) minutes.push_back(bot.Summary());
  }
  EXPECT_EQ(game.scene().sceneName(), "LifeScene");
  ASSERT_EQ(minutes.size(), 2u);
  EXPECT_NEAR(minutes[1].seconds, 120, 0.1);
  EXPECT_GE(minutes[1].deep_level, 2u);
  EXPECT_GT(minutes[1].kills, minutes[0].kills);
  EXPECT_EQ(minutes[1].coin, GameVar.coin);
}

TEST(FirstDiveFromTheIntro, TheMinuteLineReadsTimeDepthMoneyGemsKillsAndDives) {
  const AutoPlaySummary s{.seconds = 725.5,
                          .deep_level = 23,
                          .metres = 440,
                          .coin = 1234567,
                          .bosuk = 1200,
                          .kills = 456,
                          .dives = 9};
  EXPECT_EQ(FormatSummary(s),
            "12:05  step 23 (460 m)  depth 440 m  money 1,234,567  gems 1,200  kills 456  dives 9");
}

}  // namespace
}  // namespace tolm::test
