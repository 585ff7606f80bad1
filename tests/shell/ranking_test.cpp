// The ranking screen: the six records and their rank texts signed out and signed in, the report
// of the records, the 11 s timeouts (the screen-wide one only knows the English text), per-row
// refreshes, late answers, and the local board behind the local provider.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalLeaderboard.h"
#include "shell/RankBoardList.h"
#include "shell/RankPop.h"
#include "shell/rewards_fixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// A game-services account that answers only when the test says so.
class FakeServices : public GameServices {
 public:
  bool signed_in = false;
  bool sign_in_works = true;
  std::vector<std::pair<std::string, int64_t>> reports;
  // Each rank request waits here with its callback, in the order asked. A rank text changes only
  // when a test calls the stored callback, which lets it leave a request unanswered or answer it
  // late.
  std::vector<std::pair<std::string, ScoreLoaded>> loads;
  int displays = 0;
  bool own_display = true;

  bool IsSignedIn() const override { return signed_in; }
  void SignIn(SignInDone done) override {
    // The state changes before the callback runs, so code that asks IsSignedIn() from inside the
    // callback sees the new value. Unlike the rank requests, the sign-in answers within the call,
    // so its message can be read right after the press.
    signed_in = sign_in_works;
    done(signed_in);
  }
  void ReportScore(std::string_view board, int64_t score) override {
    reports.emplace_back(std::string(board), score);
  }
  void LoadPlayerScore(std::string_view board, ScoreLoaded done) override {
    loads.emplace_back(std::string(board), std::move(done));
  }
  void ShowLeaderboards() override { ++displays; }
  // Decides what the board button does: with true the screen calls ShowLeaderboards(), with false
  // it lists the board inside the game.
  bool HasOwnDisplay() const override { return own_display; }
};

// Rows count from 0: the best depth first, then the five fish counts up to 4080m in row 5.
// rank_txt holds the rank, con_txt the player's own record.
std::string Rank(RewardsFixture& f, int row) {
  return f.TextOf("Screens/RankPop/panel/row_" + std::to_string(row) + "/rank_txt");
}
std::string Value(RewardsFixture& f, int row) {
  return f.TextOf("Screens/RankPop/panel/row_" + std::to_string(row) + "/con_txt");
}

class Ranking : public ::testing::Test {
 protected:
  explicit Ranking(std::string language = "English") : f(std::move(language)) {
    // The fake replaces the provider after the game is built but before any ranking screen opens,
    // so every request made by a test reaches it unless the test installs another one.
    f.scene().services().game_services = &services;
  }
  // The row number is also the index into the configured board ids, so the enum must keep the
  // order of the rows on the screen.
  const std::string& Board(LeaderboardRow row) { return f.game().settings().leaderboard_ids[row]; }
  void ExpectAllRanks(const std::string& text) {
    for (int row = 0; row < kRankRows; ++row) EXPECT_EQ(Rank(f, row), text) << "row " << row;
  }

  RewardsFixture f;
  FakeServices services;
};

class KoreanRanking : public Ranking {
 protected:
  KoreanRanking() : Ranking("Korean") {}
};

TEST_F(Ranking, SignedOutShowsTheRecordsAndTheSignInButtonAndReportsNothing) {
  GameVar.deep_level = 15;
  GameVar.KILLSU_300m_DEEP_LEVEL_15 = 42;
  f.Press("HUD/top/rank");
  ASSERT_TRUE(f.Shown("Screens/RankPop"));
  EXPECT_EQ(f.TextOf("Screens/RankPop/panel/title_txt"), "Ranking");
  // One level is 20 m, so level 15 shows as 300m.
  EXPECT_EQ(Value(f, 0), "depth: 300m");
  EXPECT_EQ(Value(f, 1), "Number of fish caught(300m): 42");
  EXPECT_EQ(Value(f, 5), "Number of fish caught(4080m): 0");
  ExpectAllRanks("rank : need to login..");
  EXPECT_TRUE(f.Shown("Screens/RankPop/panel/login"));
  EXPECT_FALSE(f.Shown("Screens/RankPop/panel/board"));
  EXPECT_TRUE(services.reports.empty());

  f.ui->x_Rank();
  // With the settings screen open, Rank() must refuse, so the ranking closed one line above stays
  // closed.
  f.ui->env();
  f.ui->Rank();  // another screen is open: nothing happens
  EXPECT_FALSE(f.Shown("Screens/RankPop"));
}

TEST_F(KoreanRanking, SignedOutInKorean) {
  f.ui->Rank();
  EXPECT_EQ(f.TextOf("Screens/RankPop/panel/title_txt"), "랭킹");
  // A new game stands at level 1, which gives 1 x 20 = 20m.
  EXPECT_EQ(Value(f, 0), "수심: 20m");
  EXPECT_EQ(Value(f, 3), "2040m 물고기 잡은수: 0");
  ExpectAllRanks("순위 : 로그인필요..");
  f.PressOn("RankPop/panel/login");
  f.ui->x_Rank();
  // Drops the account without going through the screen, so that the reopened ranking is signed out
  // again.
  services.signed_in = false;
  f.ui->Rank();
  // Called on the component directly because the board button is hidden while signed out. The
  // method checks the sign-in itself and answers with a message.
  f.ui->RankPop->GetComponent<RankPop>()->Enter_Board();
  EXPECT_EQ(f.LastMessage(), "로그인이 안되어 있습니다");
}

TEST_F(Ranking, SigningInReportsOnceAndAnswersShowTheRanks) {
  GameVar.deep_level = 232;
  GameVar.KILLSU_4080m_DEEP_LEVEL_204 = 7;
  f.ui->Rank();
  f.PressOn("RankPop/panel/login");
  EXPECT_EQ(f.LastMessage(), "Login ok!");
  ASSERT_EQ(services.reports.size(), 6u) << "one report of each record";
  // Level 232 x 20 m = 4640. Depth is reported in metres, while the fish boards get the plain
  // counts.
  EXPECT_EQ(services.reports[0], std::make_pair(Board(kBestDepth), int64_t{4640}));
  EXPECT_EQ(services.reports[5], std::make_pair(Board(kFish4080m), int64_t{7}));
  EXPECT_EQ(Value(f, 0), "depth: 4640m");
  EXPECT_FALSE(f.Shown("Screens/RankPop/panel/login"));
  EXPECT_TRUE(f.Shown("Screens/RankPop/panel/board"));
  ExpectAllRanks("rank : Connecting..");

  ASSERT_EQ(services.loads.size(), 6u);
  EXPECT_EQ(services.loads[2].first, Board(kFish1080m));
  // The first number is the score and the second the rank. Only the rank reaches the row, so it
  // reads 3 and not 15.
  services.loads[2].second(PlayerScore{15, 3});
  services.loads[4].second(std::nullopt);  // no row of the player: unchanged
  EXPECT_EQ(Rank(f, 2), "rank : 3");
  EXPECT_EQ(Rank(f, 4), "rank : Connecting..");

  // Opening from the HUD while signed in reports and asks twice.
  f.ui->x_Rank();
  // Both lists are emptied so that the counts below belong to this opening alone: two rounds of
  // six records make 12, where the sign-in above made one round of 6.
  services.reports.clear();
  services.loads.clear();
  f.ui->Rank();
  EXPECT_EQ(services.reports.size(), 12u);
  EXPECT_EQ(services.loads.size(), 12u);
  f.PressOn("RankPop/panel/board");
  EXPECT_EQ(services.displays, 1);
}

TEST_F(Ranking, AFailedSignInSaysSo) {
  services.sign_in_works = false;
  f.ui->Rank();
  f.PressOn("RankPop/panel/login");
  EXPECT_EQ(f.LastMessage(), "Login Failed..");
  EXPECT_TRUE(services.reports.empty());
  ExpectAllRanks("rank : need to login..");
  f.PressOn("RankPop/panel/login");
  // The second press gives a second message: a failed attempt leaves the login button working.
  EXPECT_EQ(f.MessageCount(), 2u);
  f.ui->RankPop->GetComponent<RankPop>()->Enter_Board();
  EXPECT_EQ(f.LastMessage(), "Please log in first");
  EXPECT_EQ(services.displays, 0);
}

TEST_F(Ranking, WithoutAnswersEveryRowTimesOutAfterElevenSeconds) {
  // Set directly, so opening the screen starts the requests at once and no login press is needed.
  // None of them is answered, which leaves the end of the wait to the timeout.
  services.signed_in = true;
  f.ui->Rank();
  f.game().Seconds(10.9f);
  ExpectAllRanks("rank : Connecting..");
  // 11.1 s after opening, just past the limit, while the look before it came at 10.9 s.
  f.game().Seconds(0.2f);
  ExpectAllRanks("rank : login fail");
  // A late answer still writes the rank.
  services.loads[0].second(PlayerScore{4640, 1});
  // The timeout changes only the text. The callback stays valid, and its answer replaces "login
  // fail".
  EXPECT_EQ(Rank(f, 0), "rank : 1");
}

TEST_F(KoreanRanking, TheScreenWideTimeoutLeavesTheKoreanWaitingText) {
  services.signed_in = true;
  f.ui->Rank();
  ExpectAllRanks("순위 : Connecting..");
  // A second past the limit. The screen-wide timeout replaces only rows that show the English
  // waiting text, so these keep theirs.
  f.game().Seconds(12);
  ExpectAllRanks("순위 : Connecting..");
  // A row refreshed by hand waits with the English text, and its own timeout works in Korean too.
  f.PressOn("RankPop/panel/row_3/refresh");
  EXPECT_EQ(Rank(f, 3), "rank : Connecting..");
  f.game().Seconds(11.1f);
  // A row's own timeout writes "login faild!" where the screen-wide one writes "login fail". The
  // spelling tells which of the two has run, so the tests depend on the difference.
  EXPECT_EQ(Rank(f, 3), "rank : login faild!");
}

TEST_F(Ranking, ASecondRefreshRestartsTheRowsTimeout) {
  services.signed_in = true;
  f.ui->Rank();
  // Lets the screen-wide timeout pass first, so that whatever happens to row 1 from here on comes
  // from its own.
  f.game().Seconds(11.5f);  // past the screen-wide timeout
  f.ForgetSounds();
  f.PressOn("RankPop/panel/row_1/refresh");
  EXPECT_EQ(Rank(f, 1), "rank : Connecting..");
  f.game().Seconds(5);
  f.PressOn("RankPop/panel/row_1/refresh");
  EXPECT_EQ(f.Played("button"), 2);
  // The first press alone would have timed out 11 s after it, which is 6 s after the second. Still
  // connecting here shows that the second press replaced that timeout and did not add another.
  f.game().Seconds(10.8f);  // 15.8 s after the first press
  EXPECT_EQ(Rank(f, 1), "rank : Connecting..");
  f.game().Seconds(0.3f);  // 11.1 s after the second
  EXPECT_EQ(Rank(f, 1), "rank : login faild!");
  EXPECT_EQ(Rank(f, 2), "rank : login fail") << "other rows keep their text";
  EXPECT_EQ(services.loads.size(), 12u + 2u) << "opening from the HUD asks twice";
  EXPECT_EQ(services.loads.back().first, Board(kFish300m));
}

TEST_F(Ranking, ADepthRecordWrapsLikeTheThirtyTwoBitProductItIsReportedAs) {
  services.signed_in = true;
  // 107374183 x 20 = 2147483660, which is 12 more than 2^31 = 2147483648. As a signed 32-bit
  // number that is -2147483636.
  GameVar.deep_level = 107374183;  // x 20 passes 2^31
  f.ui->Report();
  ASSERT_FALSE(services.reports.empty());
  // The expected value is multiplied unsigned, where wrapping is well defined, and only then
  // turned into a signed number.
  EXPECT_EQ(services.reports[0].second, static_cast<int32_t>(107374183u * 20u));
  EXPECT_LT(services.reports[0].second, 0);
}

TEST_F(Ranking, TheLocalProviderRanksThePlayerOnTheDevicesBoard) {
  LocalLeaderboard board(f.game().store());
  // Only the address of the board is handed over, so the board is declared first and lives as long
  // as the provider. It keeps its rows in the game's own store.
  LocalGameServices local(&board);
  f.scene().services().game_services = &local;
  GameVar.deep_level = 10;
  f.ui->Rank();
  f.PressOn("RankPop/panel/login");
  ExpectAllRanks("rank : 1");
  // Level 10 x 20 m = 200, submitted by the login press itself.
  EXPECT_EQ(board.PlayerRow(Board(kBestDepth))->score, 200);

  // A reset: the new game starts lower and ranks behind the first one.
  f.ui->x_Rank();
  // 3 x 20 = 60 m is less than the 200 already on the board. The board takes the drop as a new
  // game and keeps the old row, so the player comes second.
  GameVar.deep_level = 3;
  f.ui->Rank();
  EXPECT_EQ(Rank(f, 0), "rank : 2");
  EXPECT_EQ(Rank(f, 1), "rank : 1") << "equal fish counts share the first place";
}

TEST_F(Ranking, WithoutADisplayOfItsOwnTheBoardIsListedInTheGame) {
  LocalLeaderboard board(f.game().store());
  LocalGameServices local(&board);
  f.scene().services().game_services = &local;
  board.Submit(Board(kBestDepth), 2400);  // an earlier game on this device
  // A score below the previous one starts a new row, so 2400 stays as the earlier game and 20
  // belongs to the current one.
  board.Submit(Board(kBestDepth), 20);    // then a reset
  // 50 x 20 = 1000 m. Being higher than 20 it raises the current game's row and adds none, so the
  // list has two entries and row_2 stays empty.
  GameVar.deep_level = 50;
  f.ui->Rank();
  f.PressOn("RankPop/panel/login");
  f.PressOn("RankPop/panel/board");
  ASSERT_TRUE(f.Shown("Screens/RankPop/panel/board_list"));
  const std::string list = "Screens/RankPop/panel/board_list/";
  EXPECT_EQ(f.TextOf(list + "title_txt"), "Best depth");
  EXPECT_EQ(f.TextOf(list + "row_0"), "1.  Earlier game  2400m");
  EXPECT_EQ(f.TextOf(list + "row_1"), "2.  This game  1000m");
  EXPECT_EQ(f.TextOf(list + "row_2"), "");
  EXPECT_NE(f.ColorOf(list + "row_1"), f.ColorOf(list + "row_0")) << "the player's row stands out";

  f.PressOn("RankPop/panel/board_list/next");
  EXPECT_EQ(f.TextOf(list + "title_txt"), "Fish caught (300m)");
  // The earlier scores went to the depth board only, so this one has the single row sent at login,
  // with no fish caught.
  EXPECT_EQ(f.TextOf(list + "row_0"), "1.  This game  0");
  f.PressOn("RankPop/panel/board_list/prev");
  // The first press goes back to the depth board, and the second wraps round from the first board
  // to the last.
  f.PressOn("RankPop/panel/board_list/prev");
  EXPECT_EQ(f.TextOf(list + "title_txt"), "Fish caught (4080m)");
  f.PressOn("RankPop/panel/board_list/close");
  EXPECT_FALSE(f.Shown("Screens/RankPop/panel/board_list"));
  EXPECT_TRUE(f.Shown("Screens/RankPop"));
}

TEST_F(Ranking, AProviderWithItsOwnDisplayOpensItAndAnEmptyListSaysSo) {
  services.signed_in = true;
  f.ui->Rank();
  f.PressOn("RankPop/panel/board");
  EXPECT_EQ(services.displays, 1);
  EXPECT_FALSE(f.Shown("Screens/RankPop/panel/board_list"));

  services.own_display = false;  // the fake answers every list with no rows
  f.PressOn("RankPop/panel/board");
  // Still 1: the second press opened the list in the game and did not call the provider's display
  // again.
  EXPECT_EQ(services.displays, 1);
  ASSERT_TRUE(f.Shown("Screens/RankPop/panel/board_list"));
  EXPECT_EQ(f.TextOf("Screens/RankPop/panel/board_list/row_0"), "No records yet");
}

}  // namespace
}  // namespace tolm::test
