#pragma once
// The game-services account as the game sees it: sign-in, leaderboard scores and the player's own
// row, and the provider's leaderboard display. Every answer arrives on the game thread, through
// the callback, exactly once (a provider may answer before the call returns).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

// The local player's row on one leaderboard.
struct PlayerScore {
  int64_t score = 0;
  int64_t rank = 0;  // 1 is the top
};

// One row of a board as a list shows it.
struct BoardRow {
  int64_t rank = 0;
  int64_t score = 0;
  bool own = false;  // the local player's row
};

class GameServices {
 public:
  using SignInDone = std::function<void(bool signed_in)>;
  using ScoreLoaded = std::function<void(std::optional<PlayerScore> own_row)>;
  using RowsLoaded = std::function<void(std::vector<BoardRow> rows)>;

  virtual ~GameServices() = default;

  // Makes the provider ready (the play scene does this at its creation); harmless to repeat.
  virtual void Activate() {}
  virtual bool IsSignedIn() const = 0;
  // Signs the local player in; `done` gets whether the player is signed in afterwards.
  virtual void SignIn(SignInDone done) = 0;
  // Sends a score to the board with that id; the answer is not reported.
  virtual void ReportScore(std::string_view board_id, int64_t score) = 0;
  // The player's own all-time row on the board (public scores, one row starting at the player);
  // nullopt when the board holds no score of the player.
  virtual void LoadPlayerScore(std::string_view board_id, ScoreLoaded done) = 0;
  // The board's top rows (at most `count`, best first), for a list the game shows itself; empty
  // when there are none or the provider keeps them to its own display.
  virtual void LoadTopScores(std::string_view /*board_id*/, int /*count*/, RowsLoaded done) {
    if (done) done({});
  }
  // Opens the provider's own display of every leaderboard.
  virtual void ShowLeaderboards() = 0;
  // Whether ShowLeaderboards opens a display of the provider's own (false: the game lists the
  // rows itself, from LoadTopScores).
  virtual bool HasOwnDisplay() const { return true; }
};

}  // namespace tolm
