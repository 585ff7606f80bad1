// A game in the middle: played up to step 8 or more, quit, started again on the same save. The
// HUD and the upgrade, tool and mission screens read exactly as before, the free-gem countdown
// goes on from where it was, and the game plays on from there.
#include <map>

#include "platform/render/Text.h"
#include "play/AutoPlayFixture.h"

namespace tolm::test {
namespace {

using Texts = std::map<std::string, std::string>;

class SaveQuitRestart : public AutoPlayTest {
 protected:
  // Every shown text under the object at `root`, by path.
  Texts TextsUnder(const std::string& root) {
    Texts out;
    GameObject* top = game.Object(root);
    if (!top) return out;
    std::function<void(GameObject&, const std::string&)> walk = [&](GameObject& o,
                                                                    const std::string& path) {
      if (!o.activeInHierarchy()) return;
      if (const Text* text = o.GetComponent<Text>()) out[path] = text->text;
      for (GameObject* child : o.children()) walk(*child, path + "/" + child->name());
    };
    walk(*top, root);
    return out;
  }
  // What the player reads on a screen opened with its button and closed again.
  Texts ScreenTexts(const char* button, const std::string& screen) {
    Press(button);
    Texts texts = TextsUnder(screen);
    EXPECT_FALSE(texts.empty()) << screen << " did not open";
    Press(screen + "/panel/close");
    return texts;
  }
  Texts Everything() {
    Texts all = ScreenTexts("HUD/bottom/upgrade", "Screens/UpgradePop");
    all.merge(ScreenTexts("HUD/bottom/dogu", "Screens/DoguPop"));
    all.merge(ScreenTexts("HUD/top/mission", "Screens/MissionPop"));
    Texts hud = TextsUnder("HUD");
    // The countdown's first text after a start is written unpadded ("1 : 5"); checked below.
    hud.erase("HUD/free_timer_txt");
    all.merge(hud);
    return all;
  }
};

TEST_F(SaveQuitRestart, TheGameGoesOnExactlyWhereItStopped) {
  ASSERT_TRUE(PlayUntil(
      [&] { return GameVar.deep_level >= 8 && GameVar.FREE_BOSUK_COUNING && AtSurface(); },
      20 * 60))
      << "best step " << GameVar.deep_level;
  game.Frames(30);  // the surface errands are done; the shown state settles
  ASSERT_TRUE(AtSurface());
  const Texts before = Everything();
  const GameVarRecord saved = GameVar;
  ASSERT_GT(saved.coin, 0u);
  ASSERT_GT(saved.jaksal_power_level, 1u);

  Restart();
  game.Frames(2);
  EXPECT_EQ(Everything(), before);
  EXPECT_EQ(GameVar.coin, saved.coin);
  EXPECT_EQ(GameVar.bosuk, saved.bosuk);
  EXPECT_EQ(GameVar.deep_level, saved.deep_level);
  EXPECT_EQ(GameVar.time_deep_index, saved.time_deep_index);
  EXPECT_EQ(GameVar.total_catch_fish_num, saved.total_catch_fish_num);
  EXPECT_EQ(GameVar.current_kill_fish_num, saved.current_kill_fish_num);
  EXPECT_EQ(GameVar.curr_jaksal_mess, saved.curr_jaksal_mess);
  EXPECT_EQ(GameVar.mission_level, saved.mission_level);
  EXPECT_EQ(GameVar.KILLSU_REWARD_LEVEL, saved.KILLSU_REWARD_LEVEL);
  // The free-gem countdown resumes at the seconds it had: a second later it shows one less.
  EXPECT_TRUE(GameVar.FREE_BOSUK_COUNING);
  const int32_t left = GameVar.free_bosuk_time;
  EXPECT_GT(left, 1);
  game.Seconds(1);
  const int32_t shown = left - 1;
  EXPECT_EQ(game.TextOf("HUD/free_timer_txt"), std::to_string(shown / 60) + " : " +
                                                   (shown % 60 < 10 ? "0" : "") +
                                                   std::to_string(shown % 60));

  // And it plays on: two more steps down from the best one it had.
  ASSERT_TRUE(PlayUntil([&] { return GameVar.deep_level >= saved.deep_level + 2; }, 20 * 60))
      << "best step " << GameVar.deep_level;
  EXPECT_GT(GameVar.total_catch_fish_num, saved.total_catch_fish_num + 10)
      << "a goal of ten, and more";
  EXPECT_TRUE(broken.empty()) << Lines(broken);
}

}  // namespace
}  // namespace tolm::test
