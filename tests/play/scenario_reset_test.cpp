// A game with some progress is reset from the settings screen, behind its question: "no" keeps
// everything, "yes" quits, and the next start shows a fresh game on every screen the player
// looks at, which then plays from step 1 again.
#include "play/AutoPlayFixture.h"

namespace tolm::test {
namespace {

class Reset : public AutoPlayTest {
 protected:
  bool Shown(std::string_view path) {
    GameObject* o = game.Object(path);
    return o && o->activeInHierarchy();
  }
};

TEST_F(Reset, TheSettingsResetAsksThenQuitsAndTheGameStartsAfresh) {
  ASSERT_TRUE(PlayUntil([&] { return GameVar.deep_level >= 7 && AtSurface(); }, 20 * 60));
  game.Frames(30);
  const uint64_t coin = GameVar.coin;
  ASSERT_GT(coin, 0u);
  ASSERT_NE(game.TextOf("HUD/coin_txt"), "0");

  Press("HUD/top/settings");
  ASSERT_TRUE(Shown("Screens/EnvPop"));
  EXPECT_EQ(game.TextOf("Screens/EnvPop/panel/init/txt"), "Reset All");
  Press("Screens/EnvPop/panel/init");
  ASSERT_TRUE(Shown("Screens/InitPop"));
  EXPECT_EQ(game.TextOf("Screens/InitPop/panel/question_txt"),
            "Do you want to initialize the game?");
  Press("Screens/InitPop/panel/no");
  EXPECT_FALSE(Shown("Screens/InitPop"));
  EXPECT_EQ(GameVar.coin, coin);
  EXPECT_FALSE(game.app().quitRequested());

  Press("Screens/EnvPop/panel/init");
  Press("Screens/InitPop/panel/yes");
  EXPECT_TRUE(game.app().quitRequested());
  Restart();
  game.Frames(2);

  EXPECT_EQ(game.TextOf("HUD/coin_txt"), "0");
  EXPECT_EQ(game.TextOf("HUD/bosuk_txt"), "0");
  EXPECT_EQ(game.TextOf("HUD/dive_btn/txt"), "20m\ndive");
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (0/100)");
  EXPECT_EQ(game.TextOf("HUD/o2/txt"), "O2\n27cc");
  EXPECT_EQ(game.TextOf("HUD/jaksal_bar/txt"), "100/100");
  EXPECT_FALSE(Shown("HUD/depth_select_btn")) << "only step 1 is unlocked";
  EXPECT_EQ(game.TextOf("HUD/free_timer_txt"), "Free Gem");

  Press("HUD/bottom/upgrade");
  const std::string row = "Screens/UpgradePop/panel/rows/content/row_";
  EXPECT_EQ(game.TextOf(row + "1/jaksal_lv_txt"), "Harpoon power Lv.1");
  EXPECT_EQ(game.TextOf(row + "1/upgrade_btn_1/jaksal_power_price_txt"), "1,000");
  EXPECT_EQ(game.TextOf(row + "6/line_txt"), "Length:100m");
  EXPECT_EQ(game.TextOf(row + "9/sheep_lv_txt"), "Sheep storage capacity Lv.1");
  Press("Screens/UpgradePop/panel/close");
  Press("HUD/top/mission");
  EXPECT_EQ(game.TextOf("Screens/MissionPop/panel/list/content/Slot_1/name_txt"), "???\n10 catch")
      << "the first mission's fish is hidden again";
  EXPECT_EQ(game.TextOf("Screens/MissionPop/panel/list/content/Slot_1/gage_bg/txt"), "0/10");
  Press("Screens/MissionPop/panel/close");

  // A fresh game plays from the first step again.
  ASSERT_TRUE(PlayUntil([] { return GameVar.deep_level >= 3; }, 10 * 60));
  EXPECT_EQ(GameVar.time_deep_index, 1u);
  EXPECT_TRUE(broken.empty()) << Lines(broken);
}

}  // namespace
}  // namespace tolm::test
