/*
 * Keeps integers and texts in the `prefs` table of a SQLite file. Impl owns the connection and its
 * prepared statements: Lookup serves the reads and Write the writes, while the public methods add
 * the type checks and defaults. Batch opens and ends the transaction, and its state (depth,
 * failed, wrote, first_error) lives in Impl so that nested batches and Write share one outcome.
 * Opening checks an existing file before changing it. Snapshots copy the whole database out, but a
 * restore brings back only the rows of `prefs`.
 */
#include "platform/store/PrefStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <fcntl.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In a browser the file lives in memory, under a folder that web/tolmking.js fills from IndexedDB
// before the program starts; after each commit it copies the store back (one sync at a time).
EM_JS(void, tolm_store_committed, (const char* path), {
  if (Module['tolmStore']) Module['tolmStore'].committed(UTF8ToString(path));
});
#endif

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tolm {
namespace fs = std::filesystem;

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kWebDataFolder = "/save";
#endif

// A commit (or a snapshot) reached a file of the data folder: in a browser it still has to reach
// IndexedDB, which the page does with its next write of the folder.
void Committed([[maybe_unused]] const std::string& path) {
#ifdef __EMSCRIPTEN__
  tolm_store_committed(path.c_str());
#endif
}

// Nothing else should hold the file; a short wait covers a lingering reader.
constexpr int kBusyTimeoutMs = 250;
constexpr int kAbsent = 0;  // SQLite's value types are 1..5

enum class OpenResult { Ok, Damaged, Unavailable };

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff is 11, SQLITE_CORRUPT. The distinction matters because Open renames a Damaged file
// but leaves an Unavailable one where it is.
OpenResult Classify(int rc) {
  const int primary = rc & 0xff;
  return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? OpenResult::Damaged
                                                                 : OpenResult::Unavailable;
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A missing key and a failed read both leave the type at kAbsent. A stored NULL has a type of its
// own, so it still counts as present.
struct Found {
  int type = kAbsent;
  int64_t integer = 0;
  std::string text;
};

}  // namespace

// Holds the connection, its statements and the batch state. While db is set after a successful
// open, `get` is ready; `set` is ready too unless the store is read-only.
struct PrefStore::Impl {
  std::string path;
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  int depth = 0;        // nesting of open batches
  bool failed = false;  // something of the running batch failed
  bool wrote = false;   // the running batch wrote something
  std::string first_error;
  bool read_only = false;     // a snapshot opened for reading
  bool over_damaged = false;  // opening moved a damaged file aside

  ~Impl() { Close(); }

  std::string Message() const { return db ? sqlite3_errmsg(db) : "the store is not open"; }

  // Statements go first, because sqlite3_close refuses a connection that still has unfinalized
  // ones. Finalizing null does nothing, so this also works after a half-finished open and may run
  // twice.
  void Close() {
    sqlite3_finalize(get);
    sqlite3_finalize(set);
    get = set = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
  }

  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  // The first column of the first row of a pragma.
  int QueryText(const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      // A query without a row leaves `out` as it was and returns SQLITE_DONE, which callers
      // comparing with SQLITE_OK treat as a failure.
      rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(stmt);
    return rc;
  }

  // A table of that name that cannot be read as ours means some other program's database.
  bool HasPrefsTable() {
    std::string found;
    return QueryText("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                     found) == SQLITE_OK &&
           found == "prefs";
  }

  // Returns Ok with the connection open and the statements prepared; on any other result
  // everything is closed again and `why` holds the reason.
  OpenResult TryOpen(std::string& why) {
    const int flags = read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    auto fail = [&](OpenResult result, std::string reason) {
      why = std::move(reason);
      Close();
      return result;
    };
    // SQLite usually hands out a handle even when opening fails. Message reads the error from it
    // before `fail` closes it.
    if (rc != SQLITE_OK) return fail(Classify(rc), Message());
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Checks that only read come first: a file that is not ours must be kept as it was.
    std::string answer;
    if ((rc = QueryText("PRAGMA quick_check", answer)) != SQLITE_OK) {
      return fail(Classify(rc), Message());
    }
    if (answer != "ok") return fail(OpenResult::Damaged, "integrity check: " + answer);
    // LIMIT 0 checks the table and column names without reading a row. In a new, empty file this
    // fails because the table does not exist yet; that is no damage, and the table is created
    // further down. A snapshot cannot be completed that way, so there it counts as damage.
    if (Exec("SELECT key, value FROM prefs LIMIT 0") != SQLITE_OK) {
      const std::string reason = Message();
      if (HasPrefsTable() || read_only) {
        return fail(OpenResult::Damaged, "a table of another shape: " + reason);
      }
    }
    if (read_only) {
      rc = sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &get, nullptr);
      return rc == SQLITE_OK ? OpenResult::Ok : fail(Classify(rc), Message());
    }

#ifndef __EMSCRIPTEN__
    // A browser has no shared memory for the log's index: there the rollback journal keeps
    // each commit whole, and IndexedDB receives the file only between transactions.
    if ((rc = QueryText("PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) {
      return fail(Classify(rc), Message());
    }
    if (answer != "wal") return fail(OpenResult::Unavailable, "cannot use write-ahead logging");
#endif
    // In write-ahead mode, FULL syncs the log at each commit; with NORMAL a power cut could lose
    // the latest commits.
    if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(Classify(rc), Message());
    // `value` has no declared type, so SQLite stores what was bound without converting it: the
    // text "12" stays a text. FindInt and FindString rely on this to tell the two types apart.
    rc = Exec(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    if (rc != SQLITE_OK) return fail(Classify(rc), Message());

    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    rc = sqlite3_prepare_v3(db, "SELECT value FROM prefs WHERE key = ?1", -1, persistent, &get,
                            nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_prepare_v3(db,
                              "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, persistent, &set, nullptr);
    }
    if (rc != SQLITE_OK) return fail(Classify(rc), Message());
    return OpenResult::Ok;
  }

  // Renames the file (and its log files) aside so that nothing of it is lost.
  bool MoveAside(const std::string& why) {
    // Two moves within the same second would get the same name, so the loop below tries "-2", "-3"
    // and so on until a name is free.
    const std::string base = path + ".broken-" + LocalStamp();
    std::error_code ec;
    std::string target = base;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    // The log may hold commits that have not reached the main file, and SQLite finds it by name,
    // so it has to move under the same new name. Left behind, it would also lie next to the fresh
    // store's file.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code missing;
      if (!ec && fs::exists(path + suffix, missing)) fs::rename(path + suffix, target + suffix, ec);
    }
    if (ec) {
      LogError(
          "Store {} is damaged or not a store ({}); it could not be moved aside to {} ({}), so "
          "the game runs without saving",
          path, why, target, ec.message());
      return false;
    }
    LogError("Store {} was damaged or not a store ({}); kept it as {} and started a fresh store",
             path, why, target);
    return true;
  }

  // Retries once, and only after a damaged file was moved aside. A locked or unreadable file may
  // be a good store, so it stays in place and the open fails. For a snapshot the result is
  // returned without logging or moving anything.
  bool Open() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (read_only) return result == OpenResult::Ok;
    if (result == OpenResult::Damaged) {
      if (!MoveAside(why)) return false;
      result = TryOpen(why);
      over_damaged = result == OpenResult::Ok;
    }
    if (result != OpenResult::Ok) {
      LogError("Store {} cannot be opened: {}", path, why);
      return false;
    }
    return true;
  }

  // Lets a write try again after an earlier failed open. A snapshot that failed to open is not
  // retried.
  bool EnsureOpen() { return db != nullptr || (!read_only && Open()); }

  Found Lookup(std::string_view key) {
    Found found;
    if (!db) return found;
    // SQLITE_STATIC binds the caller's bytes without copying them. That holds because the bindings
    // are cleared before this method returns.
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
      found.type = sqlite3_column_type(get, 0);
      if (found.type == SQLITE_INTEGER) found.integer = sqlite3_column_int64(get, 0);
      if (found.type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get, 0));
        // The length comes from SQLite rather than from a terminator, so a text with a zero byte
        // inside comes back whole.
        found.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(get, 0)));
      }
    } else if (rc != SQLITE_DONE) {
      LogError("Store {}: reading {} failed: {}", path, key, Message());
    }
    // A statement left on its row would keep its read transaction open.
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    return found;
  }

  template <class Bind>
  bool Write(std::string_view key, Bind bind_value) {
    if (read_only) return false;
    // After the first failure the rest of the batch is skipped, since nothing of it will be kept.
    // This check also covers a batch whose store did not open: Batch marks it failed, so the null
    // `set` is not reached.
    if (depth > 0 && failed) return false;
    if (depth == 0 && !EnsureOpen()) return false;
    sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The caller's function binds the value as parameter 2; the key is parameter 1.
    bind_value(set);
    const int rc = sqlite3_step(set);
    sqlite3_reset(set);
    sqlite3_clear_bindings(set);
    if (rc == SQLITE_DONE) {
      if (depth == 0) Committed(path);
      wrote = true;
      return true;
    }
    std::string error = "writing " + std::string(key) + " failed: " + Message();
    // Inside a batch the error is stored rather than logged, and the outermost Commit logs it.
    // Later writes return early, so the first cause is not overwritten.
    if (depth > 0) {
      failed = true;
      first_error = std::move(error);
    } else {
      LogError("Store {}: {}", path, error);
    }
    return false;
  }

  void Rollback() {
    // SQLite ends the transaction by itself on some errors, such as a full disk. Autocommit is
    // then on again and a ROLLBACK would fail, so this does nothing unless a transaction is open.
    if (db && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
  }

  // Both copies need the connection outside a transaction: a restore begins its own, and SQLite
  // does not nest BEGIN.
  bool CanCopy(const char* what) {
    if (read_only || depth > 0) {
      LogError("Store {}: {} refused {}", path, what,
               read_only ? "on a snapshot" : "inside a batch");
      return false;
    }
    return EnsureOpen();
  }

  bool WriteSnapshot(const std::string& target, int64_t taken_at);
  bool RestoreSnapshot(const std::string& source);
};

namespace {

int ExecOn(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The text of the first column of the first row, empty when there is none.
std::string FirstText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    if (text) out = reinterpret_cast<const char*>(text);
  }
  sqlite3_finalize(stmt);
  return out;
}

// Asks the system to start writing the file now, without waiting, so that a sync much later
// finds nothing left to do (Linux; elsewhere the system's own schedule).
void StartWriting(const std::string& file) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  const int fd = open(file.c_str(), O_RDONLY);
  if (fd < 0) return;
  sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  close(fd);
#else
  (void)file;
#endif
}

// A journal left beside an old file could be taken for the new file's journal, so both are
// removed. Missing files are no error here.
void RemoveFile(const std::string& file) {
  std::error_code ec;
  fs::remove(file, ec);
  fs::remove(file + "-journal", ec);
}

}  // namespace

// Copies the store's pages, switches the copy to a single-file journal mode, then adds the
// `snapshot` table with the time. OpenSnapshot accepts a file only with that mark, and the mark is
// written last, so a copy cut short before it is not taken for a snapshot.
bool PrefStore::Impl::WriteSnapshot(const std::string& target, int64_t taken_at) {
  if (!CanCopy("a snapshot")) return false;
  RemoveFile(target);
  sqlite3* out = nullptr;
  std::string why;
  int rc =
      sqlite3_open_v2(target.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A new file needs no journal of its own, and no sync here: its writer makes it durable with
  // SyncFile when the kernel has long written it, which costs next to nothing then.
  if (rc == SQLITE_OK) {
    ExecOn(out, "PRAGMA synchronous=OFF");
    ExecOn(out, "PRAGMA journal_mode=MEMORY");
    if (sqlite3_backup* copy = sqlite3_backup_init(out, "main", db, "main")) {
      // -1 copies all pages in one step. A finished copy reports SQLITE_DONE, which is mapped to
      // SQLITE_OK for the checks that follow.
      rc = sqlite3_backup_step(copy, -1);
      sqlite3_backup_finish(copy);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    } else {
      rc = sqlite3_errcode(out);
    }
  }
  // The copied header says write-ahead logging, as the store does; a snapshot is one plain file.
  if (rc == SQLITE_OK && FirstText(out, "PRAGMA journal_mode=MEMORY") != "memory") {
    rc = SQLITE_ERROR;
    why = "cannot leave write-ahead logging";
  }
  if (rc == SQLITE_OK) {
    rc = ExecOn(out,
                "BEGIN; CREATE TABLE IF NOT EXISTS snapshot(taken_at INTEGER NOT NULL); "
                "DELETE FROM snapshot");
  }
  if (rc == SQLITE_OK) {
    sqlite3_stmt* mark = nullptr;
    rc = sqlite3_prepare_v2(out, "INSERT INTO snapshot(taken_at) VALUES(?1)", -1, &mark, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_int64(mark, 1, taken_at);
      rc = sqlite3_step(mark) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(out);
    }
    sqlite3_finalize(mark);
  }
  if (rc == SQLITE_OK) rc = ExecOn(out, "COMMIT");
  // The message belongs to the connection, so it has to be read before the close below.
  if (rc != SQLITE_OK && why.empty()) why = out ? sqlite3_errmsg(out) : "cannot open";
  // A failing close turns a success into a failure but does not replace an earlier error.
  if (out && sqlite3_close(out) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_ERROR;
    why = "cannot close the copy";
  }
  if (rc != SQLITE_OK) {
    RemoveFile(target);
    LogError("Store {}: the snapshot {} could not be written: {}", path, target, why);
    return false;
  }
  StartWriting(target);
  Committed(target);
  return true;
}

// Attaches the snapshot to the store's own connection, so that deleting the old rows and inserting
// the new ones form one transaction: the store ends up with all the old values or all the
// snapshot's.
bool PrefStore::Impl::RestoreSnapshot(const std::string& source) {
  if (!CanCopy("a restore")) return false;
  sqlite3_stmt* attach = nullptr;
  int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS saved_copy", -1, &attach, nullptr);
  if (rc == SQLITE_OK) {
    // Bound as a parameter, the path may contain quotes without breaking the statement.
    sqlite3_bind_text(attach, 1, source.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
  }
  sqlite3_finalize(attach);
  const bool attached = rc == SQLITE_OK;
  // IMMEDIATE takes the write lock now, so a busy database shows up before any row is deleted.
  if (rc == SQLITE_OK) rc = Exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = Exec("DELETE FROM main.prefs");
  if (rc == SQLITE_OK) {
    // Just the `prefs` rows are copied. The `snapshot` table stays behind, so the store does not
    // take on the mark of a snapshot.
    rc = Exec("INSERT INTO main.prefs(key, value) SELECT key, value FROM saved_copy.prefs");
  }
  if (rc == SQLITE_OK) rc = Exec("COMMIT");
  // Taken before the rollback and the detach, which would replace the connection's last error.
  const std::string why = rc == SQLITE_OK ? "" : Message();
  Rollback();
  // SQLite cannot detach a database inside a transaction, so this comes after the commit or
  // rollback.
  if (attached) Exec("DETACH DATABASE saved_copy");
  if (rc != SQLITE_OK) {
    LogError("Store {}: the snapshot {} could not be restored: {}", path, source, why);
    return false;
  }
  Committed(path);
  return true;
}

std::string PrefStore::DataFolder(const std::string& override) {
  std::string folder = override;
#ifdef __EMSCRIPTEN__
  if (folder.empty()) folder = kWebDataFolder;
#endif
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) LogError("Data folder {} cannot be created: {}", folder, ec.message());
    return folder;
  }
  char* pref = SDL_GetPrefPath("tolmking", "tolmking");
  if (!pref) {
    LogError("No data folder for the saved game: {}", SDL_GetError());
    return {};
  }
  // SDL allocated the path: it is copied first, then released with SDL_free.
  folder = pref;
  SDL_free(pref);
  return folder;
}

// Joining as a path works with or without a trailing separator: "/save" and "/save/" both give
// "/save/tolmking.db".
std::string PrefStore::FileIn(const std::string& folder) {
  return (fs::path(folder) / kFileName).string();
}

// A failed open does not throw. The object stays usable, and IsOpen tells the outcome.
PrefStore::PrefStore(std::string path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->Open();
}

PrefStore::PrefStore(std::string path, ReadOnly) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->read_only = true;
  impl_->Open();
}

std::unique_ptr<PrefStore> PrefStore::OpenSnapshot(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return nullptr;
  // The read-only constructor is private, so make_unique cannot reach it.
  std::unique_ptr<PrefStore> snapshot(new PrefStore(path, ReadOnly{}));
  // An ordinary store file opens well but carries no mark, so it is rejected here.
  if (!snapshot->IsOpen() || !snapshot->SnapshotTakenAt()) return nullptr;
  return snapshot;
}

// On a store without the `snapshot` table the prepare fails and the result is empty; nothing is
// logged.
std::optional<int64_t> PrefStore::SnapshotTakenAt() const {
  sqlite3* db = impl_->db;
  if (!db) return std::nullopt;
  sqlite3_stmt* stmt = nullptr;
  std::optional<int64_t> taken;
  if (sqlite3_prepare_v2(db, "SELECT taken_at FROM snapshot", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
    taken = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return taken;
}

bool PrefStore::WriteSnapshot(const std::string& path, int64_t taken_at) {
  return impl_->WriteSnapshot(path, taken_at);
}

bool PrefStore::RestoreSnapshot(const std::string& path) {
  return impl_->RestoreSnapshot(path);
}

bool PrefStore::SyncFile(const std::string& path) {
#if defined(_WIN32)
  // Windows flushes a file only through a handle with write access, hence _O_RDWR; for fsync below
  // a read-only descriptor is enough.
  const int fd = _open(path.c_str(), _O_RDWR | _O_BINARY);
  const bool synced = fd >= 0 && _commit(fd) == 0;
  if (fd >= 0) _close(fd);
#else
  const int fd = open(path.c_str(), O_RDONLY);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
#endif
  if (!synced) LogError("{} could not be made durable", path);
  return synced;
}

void PrefStore::FileChanged(const std::string& path) {
  Committed(path);
}

bool PrefStore::StartedOverDamagedFile() const {
  return impl_->over_damaged;
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
PrefStore::~PrefStore() = default;

bool PrefStore::IsOpen() const {
  return impl_->db != nullptr;
}

const std::string& PrefStore::Path() const {
  return impl_->path;
}

bool PrefStore::SetInt(std::string_view key, int32_t value) {
  return impl_->Write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

bool PrefStore::SetString(std::string_view key, std::string_view value) {
  return impl_->Write(key, [value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

bool PrefStore::HasKey(std::string_view key) const {
  return impl_->Lookup(key).type != kAbsent;
}

std::optional<int32_t> PrefStore::FindInt(std::string_view key) const {
  const Found found = impl_->Lookup(key);
  // The column can hold 64-bit integers, so one outside int32, such as 3000000000, is reported as
  // nothing instead of being cut down. A text like "7" is not converted either.
  if (found.type != SQLITE_INTEGER || found.integer < INT32_MIN || found.integer > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<int32_t>(found.integer);
}

std::optional<std::string> PrefStore::FindString(std::string_view key) const {
  Found found = impl_->Lookup(key);
  if (found.type != SQLITE_TEXT) return std::nullopt;
  return std::move(found.text);
}

int32_t PrefStore::GetInt(std::string_view key) const {
  return FindInt(key).value_or(0);
}

std::string PrefStore::GetString(std::string_view key) const {
  return FindString(key).value_or(std::string());
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store) {
  Impl& m = *store_.impl_;
  // Only the outermost batch begins a transaction and resets the shared state; inner ones just
  // count. The count goes up even when opening fails, so that Commit or the destructor can take it
  // down again.
  if (m.depth++ > 0) return;
  m.failed = false;
  m.wrote = false;
  m.first_error.clear();
  if (!m.EnsureOpen()) {
    m.failed = true;
    m.first_error = "the store is not open";
  } else if (m.Exec("BEGIN") != SQLITE_OK) {
    m.failed = true;
    m.first_error = "cannot begin: " + m.Message();
  }
}

PrefStore::Batch::~Batch() {
  if (done_) return;
  Impl& m = *store_.impl_;
  // Giving up the outermost batch rolls everything back.
  if (--m.depth == 0) {
    m.Rollback();
  } else if (!m.failed) {
    // An inner batch given up spoils the outer one.
    m.failed = true;
    m.first_error = "an inner batch was abandoned";
  }
}

bool PrefStore::Batch::Commit() {
  if (done_) return false;
  // Set first, so that the destructor does not lower the depth a second time.
  done_ = true;
  Impl& m = *store_.impl_;
  // An inner commit writes nothing to disk; it reports whether the batch is still intact, and the
  // outermost one decides.
  if (--m.depth > 0) return !m.failed;
  bool ok = !m.failed;
  if (ok && m.Exec("COMMIT") != SQLITE_OK) {
    ok = false;
    m.first_error = "cannot commit: " + m.Message();
  }
  if (!ok) {
    // A COMMIT that fails, for instance because the file is busy, can leave the transaction open,
    // and the next BEGIN would then fail.
    m.Rollback();
    LogError("Store {}: a batch failed and nothing of it was kept: {}", m.path, m.first_error);
  } else if (m.wrote) {
    Committed(m.path);
  }
  return ok;
}

}  // namespace tolm
