// The local game services: sign-in at once, and leaderboards through the storage they are given.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/services/LocalGameServices.h"

namespace tolm::test {
namespace {

// Runs the local services against a leaderboard in memory that keeps the highest score of each
// board. The services get the storage as a pointer, so a test declares the storage first and it
// outlives them. Answers arrive through callbacks before the call returns, which is why captured
// variables can be read on the next line.
class BestScores : public LeaderboardStorage {
 public:
  void Submit(std::string_view board, int64_t score) override {
    // A new board starts at 0, so a first score of 0 or less leaves a row with 0.
    int64_t& best = best_[std::string(board)];
    if (score > best) best = score;
  }
  std::optional<PlayerScore> PlayerRow(std::string_view board) const override {
    auto it = best_.find(std::string(board));
    if (it == best_.end()) return std::nullopt;
    return PlayerScore{it->second, 1};
  }
  std::vector<BoardRow> TopRows(std::string_view board, int count) const override {
    auto row = PlayerRow(board);
    if (!row || count < 1) return {};
    return {BoardRow{1, row->score, true}};
  }

 private:
  std::map<std::string, int64_t> best_;
};

TEST(LocalGameServices, SignsInAtOnceAndReportsOnlyWhenSignedIn) {
  BestScores board;
  LocalGameServices services(&board);
  EXPECT_FALSE(services.HasOwnDisplay());
  services.ReportScore("depth", 100);  // not signed in: dropped
  // Starts filled, so the check fails if the callback never runs or brings a row.
  std::optional<PlayerScore> row{PlayerScore{}};
  services.LoadPlayerScore("depth", [&](auto r) { row = r; });
  EXPECT_FALSE(row);

  int answers = 0;
  services.SignIn([&](bool ok) {
    EXPECT_TRUE(ok);
    ++answers;
  });
  EXPECT_EQ(answers, 1);  // answered before SignIn returned
  EXPECT_TRUE(services.IsSignedIn());

  services.ReportScore("depth", 4640);
  // A lower score must not replace the 4640.
  services.ReportScore("depth", 20);
  services.LoadPlayerScore("depth", [&](auto r) { row = r; });
  ASSERT_TRUE(row);
  EXPECT_EQ(row->score, 4640);
  EXPECT_EQ(row->rank, 1);
  std::vector<BoardRow> rows;
  services.LoadTopScores("depth", 10, [&](auto r) { rows = r; });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].own);
}

TEST(LocalGameServices, WithoutStorageTheBoardsStayEmpty) {
  LocalGameServices services;
  // Signed in first, so that the empty boards are due to the missing storage and not to being
  // signed out.
  services.SignIn(nullptr);
  services.ReportScore("depth", 100);
  // Without this flag a callback that never ran would pass unnoticed.
  bool answered = false;
  services.LoadPlayerScore("depth", [&](auto r) {
    answered = true;
    EXPECT_FALSE(r);
  });
  EXPECT_TRUE(answered);
  services.LoadTopScores("depth", 5, [&](auto r) { EXPECT_TRUE(r.empty()); });
}

}  // namespace
}  // namespace tolm::test
