#pragma once
// The leaderboard display for providers without one of their own (the local board): one board
// at a time, its best rows from the provider (rank, who, score), the player's own row marked,
// with buttons to the previous and next board and a close button. On the local board the other
// rows are the player's earlier games on this device.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/GameServices.h"
#include "shell/RankRows.h"

namespace tolm {

class Text;

class RankBoardList : public Component {
 public:
  static constexpr int kRows = 8;

  Text* title_txt = nullptr;              // scene: the board's name
  Text* note_txt = nullptr;               // scene: what the rows are
  std::array<Text*, kRows> row_txt{};     // scene: the rows, best first
  int board = 0;                          // the row of the ranking screen whose board is shown

  void Awake() override;  // answers "BoardPrev", "BoardNext", "BoardClose"

  // Shows the list of `row`'s board and asks the provider for its rows.
  void Open(int row);
  void BoardPrev() { Open((board + kRankRows - 1) % kRankRows); }
  void BoardNext() { Open((board + 1) % kRankRows); }
  // Writes the provider's rows of the board on show (none: "No records yet").
  void Fill(const std::vector<BoardRow>& rows);
};

}  // namespace tolm
