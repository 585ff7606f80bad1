#include "platform/store/PrefStore.h"

#include <SDL.h>
#include <sqlite3.h>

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

namespace tolm {
namespace fs = std::filesystem;

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kWebDataFolder = "/save";
#endif

// A commit reached the file: in a browser it still has to reach IndexedDB.
void Committed([[maybe_unused]] const std::string& path) {
#ifdef __EMSCRIPTEN__
  tolm_store_committed(path.c_str());
#endif
}

// Nothing else should hold the file; a short wait covers a lingering reader.
constexpr int kBusyTimeoutMs = 250;
constexpr int kAbsent = 0;  // SQLite's value types are 1..5

enum class OpenResult { Ok, Damaged, Unavailable };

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

struct Found {
  int type = kAbsent;
  int64_t integer = 0;
  std::string text;
};

}  // namespace

struct PrefStore::Impl {
  std::string path;
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  int depth = 0;        // nesting of open batches
  bool failed = false;  // something of the running batch failed
  bool wrote = false;   // the running batch wrote something
  std::string first_error;

  ~Impl() { Close(); }

  std::string Message() const { return db ? sqlite3_errmsg(db) : "the store is not open"; }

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

  OpenResult TryOpen(std::string& why) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](OpenResult result, std::string reason) {
      why = std::move(reason);
      Close();
      return result;
    };
    if (rc != SQLITE_OK) return fail(Classify(rc), Message());
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Checks that only read come first: a file that is not ours must be kept as it was.
    std::string answer;
    if ((rc = QueryText("PRAGMA quick_check", answer)) != SQLITE_OK) {
      return fail(Classify(rc), Message());
    }
    if (answer != "ok") return fail(OpenResult::Damaged, "integrity check: " + answer);
    if (Exec("SELECT key, value FROM prefs LIMIT 0") != SQLITE_OK) {
      const std::string reason = Message();
      if (HasPrefsTable()) return fail(OpenResult::Damaged, "a table of another shape: " + reason);
    }

#ifndef __EMSCRIPTEN__
    // A browser has no shared memory for the log's index: there the rollback journal keeps
    // each commit whole, and IndexedDB receives the file only between transactions.
    if ((rc = QueryText("PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) {
      return fail(Classify(rc), Message());
    }
    if (answer != "wal") return fail(OpenResult::Unavailable, "cannot use write-ahead logging");
#endif
    if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(Classify(rc), Message());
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
    const std::string base = path + ".broken-" + LocalStamp();
    std::error_code ec;
    std::string target = base;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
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

  bool Open() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Damaged) {
      if (!MoveAside(why)) return false;
      result = TryOpen(why);
    }
    if (result != OpenResult::Ok) {
      LogError("Store {} cannot be opened: {}", path, why);
      return false;
    }
    return true;
  }

  bool EnsureOpen() { return db != nullptr || Open(); }

  Found Lookup(std::string_view key) {
    Found found;
    if (!db) return found;
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
      found.type = sqlite3_column_type(get, 0);
      if (found.type == SQLITE_INTEGER) found.integer = sqlite3_column_int64(get, 0);
      if (found.type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get, 0));
        found.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(get, 0)));
      }
    } else if (rc != SQLITE_DONE) {
      LogError("Store {}: reading {} failed: {}", path, key, Message());
    }
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    return found;
  }

  template <class Bind>
  bool Write(std::string_view key, Bind bind_value) {
    if (depth > 0 && failed) return false;
    if (depth == 0 && !EnsureOpen()) return false;
    sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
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
    if (depth > 0) {
      failed = true;
      first_error = std::move(error);
    } else {
      LogError("Store {}: {}", path, error);
    }
    return false;
  }

  void Rollback() {
    if (db && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
  }
};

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
  folder = pref;
  SDL_free(pref);
  return folder;
}

std::string PrefStore::FileIn(const std::string& folder) {
  return (fs::path(folder) / kFileName).string();
}

PrefStore::PrefStore(std::string path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->Open();
}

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
  done_ = true;
  Impl& m = *store_.impl_;
  if (--m.depth > 0) return !m.failed;
  bool ok = !m.failed;
  if (ok && m.Exec("COMMIT") != SQLITE_OK) {
    ok = false;
    m.first_error = "cannot commit: " + m.Message();
  }
  if (!ok) {
    m.Rollback();
    LogError("Store {}: a batch failed and nothing of it was kept: {}", m.path, m.first_error);
  } else if (m.wrote) {
    Committed(m.path);
  }
  return ok;
}

}  // namespace tolm
