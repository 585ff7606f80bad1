/*
 * Turns a stream of reported scores into one stored entry per game and ranks those entries on
 * request. Submit compares a score with the newest entry and either updates it or opens the next
 * one. The reading side rebuilds the list from the store each time: AllEntries ranks it, PlayerRow
 * picks the current entry, and TopEntries sorts and cuts it for TopRows.
 */
#include "platform/services/LocalLeaderboard.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace tolm {

namespace {

std::string GamesKey(std::string_view board) {
  return "leaderboard." + std::string(board) + ".games";
}

std::string ScoreKey(std::string_view board, int64_t game) {
  return "leaderboard." + std::string(board) + ".game." + std::to_string(game);
}

// The whole text must be a decimal number within int64: "120" gives 120, while "120x" and an empty
// text give nothing.
std::optional<int64_t> ParseScore(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

int64_t LocalLeaderboard::Games(std::string_view board_id) const {
  return std::max<int64_t>(0, store_.GetInt(GamesKey(board_id)));
}

std::optional<int64_t> LocalLeaderboard::Score(std::string_view board_id, int64_t game) const {
  std::optional<std::string> text = store_.FindString(ScoreKey(board_id, game));
  return text ? ParseScore(*text) : std::nullopt;
}

void LocalLeaderboard::Submit(std::string_view board_id, int64_t score) {
  const int64_t games = Games(board_id);
  // An entry that cannot be parsed counts as no best, so the next report opens a new entry and
  // leaves the old text alone.
  const std::optional<int64_t> best = games > 0 ? Score(board_id, games) : std::nullopt;
  if (best && score == *best) return;
  // Within one game these records only grow; a lower one means the progress was reset.
  const bool next_game = !best || score < *best;
  // With 2 games and a best of 50, a report of 70 rewrites entry 2, and a report of 10 creates
  // entry 3.
  const int64_t game = next_game ? games + 1 : games;
  if (game > INT32_MAX) return;
  PrefStore::Batch batch(store_);
  bool ok = store_.SetString(ScoreKey(board_id, game), std::to_string(score));
  // The count and the score share one batch, so the count cannot move on without its entry.
  // Without Commit, the batch's destructor rolls both back.
  if (next_game) ok = store_.SetInt(GamesKey(board_id), static_cast<int32_t>(game)) && ok;
  if (!ok || !batch.Commit()) LogError("leaderboard {}: the score could not be stored", board_id);
}

std::vector<LocalLeaderboard::Entry> LocalLeaderboard::AllEntries(std::string_view board_id) const {
  const int64_t games = Games(board_id);
  std::vector<Entry> entries;
  for (int64_t g = 1; g <= games; ++g)
    if (std::optional<int64_t> s = Score(board_id, g)) entries.push_back({g, *s, 0, g == games});
  // Scores 50, 80, 80 get ranks 3, 1, 1.
  for (Entry& e : entries) {
    e.rank = 1;
    for (const Entry& other : entries)
      if (other.score > e.score) ++e.rank;
  }
  return entries;
}

std::optional<PlayerScore> LocalLeaderboard::PlayerRow(std::string_view board_id) const {
  for (const Entry& e : AllEntries(board_id))
    if (e.current) return PlayerScore{e.score, e.rank};
  return std::nullopt;
}

std::vector<LocalLeaderboard::Entry> LocalLeaderboard::TopEntries(std::string_view board_id,
                                                                  int count) const {
  std::vector<Entry> entries = AllEntries(board_id);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  // A negative count means no limit. Ranks were set over the full list, so cutting does not change
  // them.
  if (count >= 0 && entries.size() > static_cast<size_t>(count)) entries.resize(count);
  return entries;
}

std::vector<BoardRow> LocalLeaderboard::TopRows(std::string_view board_id, int count) const {
  std::vector<BoardRow> rows;
  for (const Entry& e : TopEntries(board_id, count)) rows.push_back({e.rank, e.score, e.current});
  return rows;
}

}  // namespace tolm
