/*
 * Keeps one prepared and three aged snapshot files of a live store, and picks the newest usable
 * one when the store has to be restored. Snapshot times are read from the files once and then held
 * in memory, where Prepare and Publish update them along with the files. A caller asks Due and
 * then calls Prepare, and on a later save asks ReadyToPublish and then calls Publish.
 */
#include "platform/store/SaveBackups.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace tolm {
namespace fs = std::filesystem;

namespace {

std::optional<int64_t> TimeOf(const std::string& path) {
  std::unique_ptr<PrefStore> snapshot = PrefStore::OpenSnapshot(path);
  return snapshot ? snapshot->SnapshotTakenAt() : std::nullopt;
}

}  // namespace

SaveBackups::SaveBackups(PrefStore& live) : live_(live) {}

std::string SaveBackups::PathOf(size_t slot) const {
  return live_.Path() + ".backup-" + kSlots[slot].name;
}

std::string SaveBackups::PreparedPath() const {
  return live_.Path() + ".backup-new";
}

void SaveBackups::Learn() {
  if (known_) return;
  known_ = true;
  for (size_t i = 0; i < kSlots.size(); ++i) taken_[i] = TimeOf(PathOf(i));
  prepared_ = TimeOf(PreparedPath());
}

std::optional<int64_t> SaveBackups::TakenAt(size_t slot) {
  Learn();
  return taken_[slot];
}

// Needs Learn to have run, since it reads taken_ directly. For "hour", a snapshot taken at 1000 is
// not old at 4599 and is old from 4600 on.
bool SaveBackups::Old(size_t slot, int64_t now) const {
  if (!taken_[slot]) return true;
  const int64_t age = now - *taken_[slot];
  return age < 0 || age >= kSlots[slot].renew_after;
}

bool SaveBackups::Due(int64_t now) {
  Learn();
  return !prepared_ && Old(0, now);
}

bool SaveBackups::ReadyToPublish(int64_t now) {
  Learn();
  if (!prepared_) return false;
  const int64_t age = now - *prepared_;
  return age < 0 || age >= kSettle;
}

bool SaveBackups::Prepare(int64_t now) {
  Learn();
  // Cleared before writing, so a failed write leaves nothing for Publish to move into place.
  prepared_.reset();
  if (!live_.WriteSnapshot(PreparedPath(), now)) return false;
  prepared_ = now;
  return true;
}

bool SaveBackups::Move(const std::string& from, const std::string& to) {
  std::error_code ec;
  // An error here is overwritten by the rename's result, so a `to` that does not exist yet is no
  // failure.
  fs::remove(to, ec);
  fs::rename(from, to, ec);
  if (ec) LogError("Backup {} could not be moved to {}: {}", from, to, ec.message());
  return !ec;
}

bool SaveBackups::Publish(int64_t now) {
  Learn();
  if (!prepared_ || !PrefStore::SyncFile(PreparedPath())) return false;
  // Oldest first, so that nothing is moved onto a snapshot that has not moved on yet.
  for (size_t i = kSlots.size() - 1; i > 0; --i) {
    bool moves = taken_[i - 1] && Old(i, now);
    // A snapshot moves up only if each younger slot will be refilled behind it. With "day" missing
    // but "hour" just 20 minutes old, "hour" stays where it is.
    for (size_t younger = i - 1; moves && younger > 0; --younger)
      moves = taken_[younger - 1] && Old(younger, now);
    if (!moves || !Move(PathOf(i - 1), PathOf(i))) continue;
    taken_[i] = taken_[i - 1];
    taken_[i - 1].reset();
  }
  const bool moved = Move(PreparedPath(), PathOf(0));
  PrefStore::FileChanged(PathOf(0));
  if (!moved) return false;
  taken_[0] = prepared_;
  prepared_.reset();
  return true;
}

std::optional<SaveBackups::Restored> SaveBackups::RestoreNewestGood(
    const std::function<bool(PrefStore&)>& good) {
  std::vector<std::string> newest_first = {PreparedPath()};
  for (size_t i = 0; i < kSlots.size(); ++i) newest_first.push_back(PathOf(i));
  for (const std::string& path : newest_first) {
    std::optional<int64_t> taken;
    {
      // The inner scope destroys the opened snapshot before RestoreSnapshot is given the same
      // path.
      std::unique_ptr<PrefStore> snapshot = PrefStore::OpenSnapshot(path);
      if (!snapshot) continue;
      if (!good(*snapshot)) {
        LogError("Backup {} does not hold a whole save; not used", path);
        continue;
      }
      taken = snapshot->SnapshotTakenAt();
    }
    if (!live_.RestoreSnapshot(path)) continue;
    LogInfo("Store {} restored from the backup {}", live_.Path(), path);
    return Restored{path, taken.value_or(0)};
  }
  return std::nullopt;
}

}  // namespace tolm
