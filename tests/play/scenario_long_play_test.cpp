// The automatic player from a fresh game to step 40 and beyond, with the rules of Invariants
// checked after every frame; and the same seed playing the same game twice.
#include <cstdio>

#include "play/AutoPlayFixture.h"
#include "state/Format.h"

namespace tolm::test {
namespace {

class LongPlay : public AutoPlayTest {};

TEST_F(LongPlay, AFreshGameReachesStepFortyAndEveryFrameKeepsTheRules) {
  ASSERT_TRUE(PlayUntil([] { return GameVar.deep_level >= 40; }, 75 * 60))
      << "best step " << GameVar.deep_level << " after " << played << " s\n"
      << Lines(broken);
  // The first surfacing after that, where the HUD shows the whole state.
  ASSERT_TRUE(PlayUntil([&] { return AtSurface(); }, 10 * 60));
  game.Frames(1);

  std::string depths;
  for (auto [seconds, step] : depth_times)
    if (step % 5 == 0) depths += " " + std::to_string(step) + "@" + std::to_string(int(seconds));
  std::printf("best step by seconds of play:%s\n%s\n", depths.c_str(),
              FormatSummary(bot->Summary()).c_str());
  RecordProperty("depths", depths);

  EXPECT_TRUE(broken.empty()) << Lines(broken);
  const PaymentsSeen& seen = rules->seen();
  EXPECT_GT(seen.hits, 1000u);
  EXPECT_GT(seen.kills, 400u);
  EXPECT_GT(seen.coins, 0u) << "gold fever was used";
  EXPECT_GT(seen.upgrade_levels, 100u);
  EXPECT_GT(seen.tool_kinds, 0u) << "a better harpoon, tank or boat was bought";

  // What the player reads at the surface.
  EXPECT_EQ(game.TextOf("HUD/coin_txt"), FormatThousands(GameVar.coin));
  EXPECT_EQ(game.TextOf("HUD/bosuk_txt"), FormatThousands(GameVar.bosuk));
  EXPECT_EQ(game.TextOf("HUD/dive_btn/txt"), std::to_string(GameVar.deep_level * 20) + "m\ndive");
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 0m");
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (" +
                                                std::to_string(GameVar.total_catch_fish_num) + "/" +
                                                std::to_string(GameVar.get_sheep_capacity()) + ")");
  EXPECT_EQ(game.TextOf("HUD/o2/txt"), "O2\n" + FormatGeneral(GameVar.get_o2()) + "cc");
  EXPECT_EQ(game.TextOf("HUD/jaksal_bar/txt"), std::to_string(GameVar.curr_jaksal_mess) + "/" +
                                                   std::to_string(GameVar.get_jaksal_total_mess()));
  // Six time-limited steps (6 .. 36) were won on the way, each with its mission counted.
  EXPECT_GE(GameVar.time_deep_index, 7u);
  for (int k = 1; k <= 6; ++k) EXPECT_GE(GameVar.KILLSU_REWARD_LEVEL[k], 15) << "mission " << k;
  EXPECT_GT(GameVar.mission_level[1], 0) << "the first mission was claimed";
  EXPECT_GE(GameVar.get_line(), GameVar.deep_level * 20) << "the rope reaches the best step";
  EXPECT_GT(GameVar.jaksal_level, 1u) << "the harpoon beyond its first kind";
}

// The player draws no random numbers of its own: a seed plays one game.
TEST(LongPlaySeed, TheSameSeedPlaysTheSameGame) {
  struct Outcome {
    uint64_t hash, coin, kills, caught;
  };
  auto play = [](uint64_t seed) {
    GameHarness game(GameOptions{.seed = seed});
    AutoPlayer bot(game.scene());
    for (int i = 0; i < 4 * 60 * 60; ++i) {
      bot.Step();
      game.Frames(1);
    }
    return Outcome{game.scene().StateHash(), GameVar.coin, bot.Summary().kills,
                   GameVar.total_catch_fish_num};
  };
  const Outcome a = play(7), b = play(7), c = play(8);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.coin, b.coin);
  EXPECT_EQ(a.kills, b.kills);
  EXPECT_GT(a.kills, 30u);
  EXPECT_NE(a.hash, c.hash) << "another seed, another game";
}

}  // namespace
}  // namespace tolm::test
