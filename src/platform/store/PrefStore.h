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
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolm
