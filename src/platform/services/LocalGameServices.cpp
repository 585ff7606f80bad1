/*
 * Runs callbacks inside the call that takes them, before it returns, and skips an empty one. Until
 * SignIn has run and a storage is set, a reported score is dropped and loads answer with no row.
 */
#include "platform/services/LocalGameServices.h"

namespace tolm {

void LocalGameServices::SignIn(SignInDone done) {
  ++sign_in_requests_;
  signed_in_ = true;
  if (done) done(true);
}

void LocalGameServices::ReportScore(std::string_view board_id, int64_t score) {
  if (signed_in_ && storage_) storage_->Submit(board_id, score);
}

void LocalGameServices::LoadPlayerScore(std::string_view board_id, ScoreLoaded done) {
  std::optional<PlayerScore> row;
  if (signed_in_ && storage_) row = storage_->PlayerRow(board_id);
  if (done) done(row);
}

void LocalGameServices::LoadTopScores(std::string_view board_id, int count, RowsLoaded done) {
  std::vector<BoardRow> rows;
  if (signed_in_ && storage_) rows = storage_->TopRows(board_id, count);
  if (done) done(std::move(rows));
}

}  // namespace tolm
