#pragma once
// The game services of a device without an account provider: the local player is signed in at
// the first request, at once. Leaderboard scores go to a LeaderboardStorage when one is given;
// without one, reports are dropped and the boards are empty.
#include <memory>

#include "platform/services/GameServices.h"

namespace tolm {

// Where the local provider keeps scores. Replaceable: the provider only forwards to it.
class LeaderboardStorage {
 public:
  virtual ~LeaderboardStorage() = default;
  virtual void Submit(std::string_view board_id, int64_t score) = 0;
  virtual std::optional<PlayerScore> PlayerRow(std::string_view board_id) const = 0;
  // The board's best rows, at most `count`, best first.
  virtual std::vector<BoardRow> TopRows(std::string_view /*board_id*/, int /*count*/) const {
    return {};
  }
};

class LocalGameServices : public GameServices {
 public:
  // `storage` may be null; it must outlive the provider.
  explicit LocalGameServices(LeaderboardStorage* storage = nullptr) : storage_(storage) {}

  void SetStorage(LeaderboardStorage* storage) { storage_ = storage; }

  bool IsSignedIn() const override { return signed_in_; }
  void SignIn(SignInDone done) override;
  void ReportScore(std::string_view board_id, int64_t score) override;
  void LoadPlayerScore(std::string_view board_id, ScoreLoaded done) override;
  void LoadTopScores(std::string_view board_id, int count, RowsLoaded done) override;
  // There is no provider display on this device: nothing opens; the game lists the rows.
  void ShowLeaderboards() override {}
  bool HasOwnDisplay() const override { return false; }

  int signInRequests() const { return sign_in_requests_; }

 private:
  LeaderboardStorage* storage_;
  bool signed_in_ = false;
  int sign_in_requests_ = 0;
};

}  // namespace tolm
