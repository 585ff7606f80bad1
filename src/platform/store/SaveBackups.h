#pragma once
// Rolling backups of the store, as snapshot files beside it. "recent" is renewed after a save
// once it is 5 minutes old; before that, "hour" takes the old recent one if it is itself an hour
// old, and "day" takes the old hour one first if it is a day old. So the three are at most about
// 5 minutes, an hour and a day old, and a save a player regrets (or a damaged file) is never the
// only copy.
//
// Renewing is two short steps, each cheap enough for a frame: Prepare writes the new snapshot
// beside the others ("new"), unsynced; Publish, once the system has long written it (half a
// minute later), makes it durable for next to nothing and moves the snapshots along. Files are
// removed before a rename puts another in their place, which on ext4 costs a few milliseconds
// less than renaming over them; a crash in between loses that one older copy, never the store.
// Times come from the caller (the wall clock); only this class writes these files.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tolm {

class PrefStore;

class SaveBackups {
 public:
  struct Slot {
    const char* name;     // file: the store's path + ".backup-" + name
    int64_t renew_after;  // seconds
  };
  static constexpr std::array<Slot, 3> kSlots = {
      {{"recent", 5 * 60}, {"hour", 60 * 60}, {"day", 24 * 60 * 60}}};
  // How long a prepared snapshot waits before it is published.
  static constexpr int64_t kSettle = 30;

  // Backups of `live`, which must outlive this. Their times are read from the files on first use.
  explicit SaveBackups(PrefStore& live);

  std::string PathOf(size_t slot) const;
  std::string PreparedPath() const;  // the store's path + ".backup-new"
  // When slot's snapshot was taken; nothing when it is missing or unreadable.
  std::optional<int64_t> TakenAt(size_t slot);

  // Whether a save committed at `now` should prepare a new snapshot: none is waiting, and the
  // recent one is missing or 5 minutes old (a clock set back counts as old).
  bool Due(int64_t now);
  // Whether a prepared snapshot has waited long enough at `now` to be published.
  bool ReadyToPublish(int64_t now);
  // Writes the new snapshot from the live store, marked `now`. False (with an error line) when
  // it could not.
  bool Prepare(int64_t now);
  // Makes the prepared snapshot durable, moves the older ones along by their ages at `now` and
  // puts it in place as the recent one. False when none is prepared or it could not be synced.
  bool Publish(int64_t now);
  // Both at once (whatever the waits), for callers that need no frame budget.
  bool Renew(int64_t now) { return Prepare(now) && Publish(now); }

  struct Restored {
    std::string path;
    int64_t taken_at = 0;
  };
  // Tries the snapshots newest first (a prepared one, then recent, hour, day) and restores the
  // first that opens and that `good` accepts as the live store's whole content (one
  // transaction). Nothing when none would do; the live store is then unchanged.
  std::optional<Restored> RestoreNewestGood(const std::function<bool(PrefStore&)>& good);

 private:
  void Learn();
  bool Old(size_t slot, int64_t now) const;
  bool Move(const std::string& from, const std::string& to);

  PrefStore& live_;
  std::array<std::optional<int64_t>, kSlots.size()> taken_{};
  std::optional<int64_t> prepared_;
  bool known_ = false;
};

}  // namespace tolm
