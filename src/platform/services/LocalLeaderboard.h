#pragma once
// Leaderboards of a device without an account provider, kept in the game's store.
//
// A local board can only hold this device's player, so its entries are the player's games on
// this device: one entry per game, from a fresh start (or a reset) to the next reset, holding
// the best score reported during that game. The player's row is the entry of the game being
// played, ranked among all the entries (1 + the number of entries with a higher score, so equal
// scores share a place). The records on these boards never go down within one game (depth
// reached, fish caught), so a report below the current entry's best can only follow a reset of
// the progress: it starts the next entry.
//
// Keys: "leaderboard.<board>.games" (integer, number of entries) and
// "leaderboard.<board>.game.<n>" (text, decimal best score of entry n, 1-based).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LocalGameServices.h"

namespace tolm {

class PrefStore;

class LocalLeaderboard : public LeaderboardStorage {
 public:
  struct Entry {
    int64_t game = 0;   // 1 is the first game played on this device
    int64_t score = 0;
    int64_t rank = 0;
    bool current = false;  // the game being played
  };

  // Works on `store`, which must outlive it.
  explicit LocalLeaderboard(PrefStore& store) : store_(store) {}

  // Keeps the best score of the current game; a lower score starts the next game's entry.
  void Submit(std::string_view board_id, int64_t score) override;
  // The current game's entry with its rank; nullopt before the first report to the board.
  std::optional<PlayerScore> PlayerRow(std::string_view board_id) const override;
  // Every entry of the board, best first (ties: the earlier game first), at most `count`.
  std::vector<Entry> TopEntries(std::string_view board_id, int count) const;
  // The same as rows of a list; the current game's row is the player's own.
  std::vector<BoardRow> TopRows(std::string_view board_id, int count) const override;

 private:
  int64_t Games(std::string_view board_id) const;
  std::optional<int64_t> Score(std::string_view board_id, int64_t game) const;
  std::vector<Entry> AllEntries(std::string_view board_id) const;

  PrefStore& store_;
};

}  // namespace tolm
