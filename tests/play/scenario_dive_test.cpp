// A whole first session: a fresh game dives, shoots the fish of each step until the goal is met,
// goes Next down to step 5 (diving again whenever the oxygen runs out), is stopped by the rope at
// step 5 and goes up. Money, catches and texts are what the rules compute from what happened.
#include <map>
#include <set>

#include "platform/render/Text.h"
#include "world/WorldFixture.h"

namespace tolm::test {
namespace {

class DiveScenario : public WorldTest {
 protected:
  // Taps a HUD button.
  void Press(const char* path) {
    game.TapObject(path);
    game.Frames(1);
  }
  // Every hit raises a damage text ("-1") over the fish and every kill a money text ("300"); each
  // is credited to the step the diver is at when it appears.
  void CountHits() {
    scene().ForEachObject([&](GameObject& o) {
      if (o.name() != "aMovingText(Clone)" || !seen.insert(o.id()).second) return;
      Text* text = o.GetComponentInChildren<Text>(true);
      if (!text || text->text.empty()) return;
      (text->text[0] == '-' ? hits : kills)[GameVar.target_deep_level] += 1;
    });
  }
  // One tap on open water while shooting is allowed; the diver aims at the nearest fish.
  void Shoot() {
    if (GameVar.PUNCH_AVAIL && !GameVar.PUNCH_DELAY) game.TapWorld({420, 450});
    game.Frames(1);
    CountHits();
  }

  std::map<uint64_t, uint64_t> hits, kills;
  std::set<uint64_t> seen;
  int dives = 0;
};

TEST_F(DiveScenario, FreshGameDivesShootsGoesNextToStepFiveAndUp) {
  EXPECT_EQ(game.TextOf("HUD/dive_btn/txt"), "20m\ndive");
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (0/100)");
  EXPECT_EQ(scene().Find("HUD/depth_select_btn"), nullptr) << "nothing to select yet";

  Press("HUD/dive_btn");
  ++dives;
  WaitFor(BGManager::Phase::AtStep, 5);
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 20m");
  EXPECT_EQ(game.TextOf("HUD/target_txt"), "Target: sea slater(1Lv)");
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Goal: Catch 10");
  EXPECT_EQ(game.TextOf("HUD/catch_txt"), "X 0 catched");

  bool refused_by_rope = false;
  for (int guard = 0; guard < 60 * 600 && !refused_by_rope; ++guard) {
    if (bg().phase() == BGManager::Phase::Surface) {
      EXPECT_EQ(game.TextOf("HUD/o2/txt"), "O2\n27cc");
      game.Seconds(1);  // the tank refills
      Press("HUD/dive_btn");
      ++dives;
      WaitFor(BGManager::Phase::AtStep, 10);
      continue;
    }
    if (bg().phase() != BGManager::Phase::AtStep) {
      game.Frames(1);  // travelling, or going up after an empty tank
      continue;
    }
    uint64_t step = GameVar.target_deep_level;
    if (GameVar.current_kill_fish_num < StageTables::Get().Goal(step)) {
      Shoot();
      continue;
    }
    game.Seconds(1);  // harpoons still in flight land at this step
    CountHits();
    Press("HUD/next_btn");
    if (step == 5) {
      refused_by_rope = bg().phase() == BGManager::Phase::AtStep;
      EXPECT_EQ(Message(), "This is the limit of the rope. Please lengthen the rope");
    } else {
      EXPECT_EQ(bg().phase(), BGManager::Phase::Advancing);
    }
  }
  ASSERT_TRUE(refused_by_rope);
  EXPECT_EQ(GameVar.deep_level, 5u);
  EXPECT_EQ(GameVar.target_deep_level, 5u);
  EXPECT_GT(dives, 1) << "27 s of oxygen do not last for five steps";

  game.Seconds(1);
  CountHits();
  Press("HUD/up_btn");
  WaitFor(BGManager::Phase::Surface, 10);
  CountHits();

  // Harpoon power level 1: a hit pays 1 below step 10, a kill pays step x 100 below step 25.
  uint64_t money = 0, caught = 0;
  for (uint64_t step = 1; step <= 5; ++step) {
    EXPECT_GE(kills[step], 10u) << step;
    money += hits[step] * 1 + kills[step] * step * 100;
    caught += kills[step];
  }
  EXPECT_EQ(GameVar.total_catch_fish_num, caught);
  EXPECT_EQ(static_cast<uint64_t>(GameVar.current_kill_fish_num), kills[5]);
  EXPECT_EQ(GameVar.coin, money);
  EXPECT_EQ(GameVar.total_catch_fish_num, caught);
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 0m");
  EXPECT_EQ(game.TextOf("HUD/dive_btn/txt"), "100m\ndive");
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (" + std::to_string(caught) + "/100)");
  EXPECT_NE(scene().Find("HUD/depth_select_btn"), nullptr);
  EXPECT_EQ(GameVar.target_deep_level, 0u);
}

}  // namespace
}  // namespace tolm::test
