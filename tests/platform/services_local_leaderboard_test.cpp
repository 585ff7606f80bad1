// The local leaderboard in the game's store: best score per game, a lower report after a reset
// opens the next game's entry, ranks among the device's games, and the store survives restarts.
// The hand-over of provider answers to the game thread is here too.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/services/GameThreadInbox.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/store/PrefStore.h"
#include "support/TempFolder.h"

namespace tolm::test {
namespace {

// These tests drive a board on a fresh store file and read back rows, ranks and order, then do the
// same through the local provider, and last check the queue that carries calls to the game thread.
// The fixture's members are built in order, each from the one before: folder, store, board. A
// report at or above the current game's best keeps or raises that entry, while a lower one opens a
// new entry.
class LocalBoard : public ::testing::Test {
 protected:
  TempFolder folder;
  PrefStore store{PrefStore::FileIn(folder.path())};
  LocalLeaderboard board{store};
};

TEST_F(LocalBoard, NoRowBeforeTheFirstReport) {
  EXPECT_FALSE(board.PlayerRow("depth").has_value());
  EXPECT_TRUE(board.TopEntries("depth", 10).empty());
}

// Game 1 ends at 400. The 20 opens game 2 in second place, which then rises to a tie at 400 and
// passes it at 4640, so two entries remain, not one per report.
TEST_F(LocalBoard, AGameKeepsItsBestAndAResetStartsTheNextEntry) {
  board.Submit("depth", 100);
  board.Submit("depth", 400);
  board.Submit("depth", 400);
  ASSERT_TRUE(board.PlayerRow("depth"));
  EXPECT_EQ(board.PlayerRow("depth")->score, 400);
  EXPECT_EQ(board.PlayerRow("depth")->rank, 1);

  board.Submit("depth", 20);  // the progress was reset: a new game
  EXPECT_EQ(board.PlayerRow("depth")->score, 20);
  EXPECT_EQ(board.PlayerRow("depth")->rank, 2);
  board.Submit("depth", 400);
  EXPECT_EQ(board.PlayerRow("depth")->rank, 1) << "equal scores share the place";
  board.Submit("depth", 4640);
  EXPECT_EQ(board.PlayerRow("depth")->rank, 1);

  const auto top = board.TopEntries("depth", 10);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].game, 2);
  EXPECT_EQ(top[0].score, 4640);
  EXPECT_TRUE(top[0].current);
  EXPECT_EQ(top[1].game, 1);
  EXPECT_EQ(top[1].rank, 2);
  EXPECT_EQ(board.TopEntries("depth", 1).size(), 1u);
  EXPECT_FALSE(board.PlayerRow("fish_300m")) << "boards are separate";
}

TEST_F(LocalBoard, RanksCountTheBetterGamesOfTheDevice) {
  for (int64_t best : {500, 900, 300, 700}) {
    board.Submit("fish", best);
    // Without this drop 900 would simply raise the 500 entry. The zero entry is itself raised by
    // the next score, so the end result is five games and no zero.
    board.Submit("fish", 0);  // each later game starts from nothing
  }
  board.Submit("fish", 600);
  EXPECT_EQ(board.PlayerRow("fish")->rank, 3);  // behind 900 and 700
  const auto top = board.TopEntries("fish", 10);
  ASSERT_EQ(top.size(), 5u);
  std::vector<int64_t> scores;
  for (const auto& e : top) scores.push_back(e.score);
  EXPECT_EQ(scores, (std::vector<int64_t>{900, 700, 600, 500, 300}));
}

TEST_F(LocalBoard, TheBoardsLiveInTheStoreAndOddIdsAreOnlyKeys) {
  const char* odd = "board'); DROP TABLE prefs; --";
  board.Submit(odd, 12);
  board.Submit("depth", 4640);
  // Opened while the first store is still open, so the scores must already have reached the file
  // without waiting for a close.
  PrefStore reopened(PrefStore::FileIn(folder.path()));
  LocalLeaderboard again(reopened);
  EXPECT_EQ(again.PlayerRow(odd)->score, 12);
  EXPECT_EQ(again.PlayerRow("depth")->score, 4640);
}

TEST_F(LocalBoard, TheLocalProviderReportsAndReadsThroughTheBoardOnceSignedIn) {
  LocalGameServices services(&board);
  services.ReportScore("depth", 80);
  // Starts with a value, so the check for an empty row also proves that the callback ran and
  // passed none.
  std::optional<PlayerScore> row{PlayerScore{}};
  services.LoadPlayerScore("depth", [&](std::optional<PlayerScore> r) { row = r; });
  EXPECT_FALSE(row) << "signed out: nothing is kept or read";
  services.SignIn(nullptr);
  services.ReportScore("depth", 80);
  services.LoadPlayerScore("depth", [&](std::optional<PlayerScore> r) { row = r; });
  ASSERT_TRUE(row);
  EXPECT_EQ(row->score, 80);
  EXPECT_EQ(row->rank, 1);
}

TEST(GameThreadInbox, CallsPostedFromOtherThreadsRunAtTheDrainInOrder) {
  GameThreadInbox inbox;
  std::vector<int> ran;
  const auto game_thread = std::this_thread::get_id();
  std::thread provider([&] {
    for (int i = 0; i < 3; ++i)
      inbox.Post([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), game_thread);
        ran.push_back(i);
      });
  });
  // Joining first makes it certain that all three calls are queued and that reading the vector
  // here cannot race.
  provider.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs before the drain";
  inbox.Drain();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  // A call posted while draining waits for the next drain.
  inbox.Post([&] { inbox.Post([&] { ran.push_back(9); }); });
  inbox.Drain();
  // Still three: this drain ran only the outer call. Running new calls at once could keep a drain
  // from ending if calls kept posting more.
  EXPECT_EQ(ran.size(), 3u);
  inbox.Drain();
  EXPECT_EQ(ran.back(), 9);
}

}  // namespace
}  // namespace tolm::test
