#pragma once
// The preference store: integers and texts by key in one SQLite file, durable on every commit.
// Single thread. Keys and values reach SQLite only as bound parameters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolm {

class PrefStore {
 public:
  static constexpr const char* kFileName = "tolmking.db";

  // The game's data folder: `override` when not empty (created when missing), else SDL's pref
  // path. Empty, with an error line, when no folder can be had.
  static std::string DataFolder(const std::string& override);
  // The store file inside `folder`.
  static std::string FileIn(const std::string& folder);

  // Opens the store file, creating it when missing. A file that is not a store or is damaged is
  // renamed aside (path + ".broken-YYYYMMDD-HHMMSS"), never deleted, and a fresh store starts;
  // one error line names both files. A store that cannot be opened logs an error; reads then
  // find nothing and each later write tries to open it again.
  explicit PrefStore(std::string path);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  bool IsOpen() const;
  const std::string& Path() const;
  // True when opening found the file damaged and moved it aside, so this store started empty.
  bool StartedOverDamagedFile() const;

  // Writes one value, replacing what the key held (of either type). Outside a batch each write
  // commits on its own. False, with an error line outside a batch, when it could not be written.
  bool SetInt(std::string_view key, int32_t value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  // The value when the key holds one of this type (an integer within int32), else nothing.
  std::optional<int32_t> FindInt(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  // 0 / empty when the key is absent or holds another type.
  int32_t GetInt(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  // ---- snapshots: whole copies of the store in files of their own (the saved game's backups) ----
  // Copies everything committed into a new snapshot file at `path` (SQLite's backup API), marked
  // with `taken_at`, replacing what was there. Not synced: SyncFile makes it durable. Not
  // inside a batch. False, with an error line and no file left, when it could not be written.
  bool WriteSnapshot(const std::string& path, int64_t taken_at);
  // Makes a file's content durable (fsync). False, with an error line, when it could not. In a
  // browser this does nothing: the folder is made durable as a whole (FileChanged).
  static bool SyncFile(const std::string& path);
  // A file beside the store was made, moved or removed by other means than the store (a
  // snapshot moved along). In a browser the data folder is then copied to IndexedDB, batched
  // with the store's own writes; elsewhere nothing is needed.
  static void FileChanged(const std::string& path);
  // A snapshot file opened for reading only (nothing of it is ever changed or moved); nullptr
  // when it is missing, damaged or no snapshot.
  static std::unique_ptr<PrefStore> OpenSnapshot(const std::string& path);
  // On a store from OpenSnapshot: the `taken_at` it was written with.
  std::optional<int64_t> SnapshotTakenAt() const;
  // Replaces every value of this store with those of the snapshot file, in one durable
  // transaction. Not inside a batch. False (with an error line, nothing changed) when it could
  // not.
  bool RestoreSnapshot(const std::string& path);

  // Groups writes (and reads: one consistent view) into one transaction. Every write of the
  // outermost batch is kept, durably, or none is. Batches nest; the outermost one commits. A batch
  // destroyed without Commit keeps nothing.
  class Batch {
   public:
    explicit Batch(PrefStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // True when every write so far succeeded (and, for the outermost batch, is durable). On
    // failure of the outermost batch nothing is kept and one error line says why.
    bool Commit();

   private:
    PrefStore& store_;
    bool done_ = false;
  };

 private:
  struct ReadOnly {};
  PrefStore(std::string path, ReadOnly);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolm
