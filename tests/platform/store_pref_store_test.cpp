// The preference store on a real SQLite file: values by key, batches, damaged files and failed
// writes.
#include "platform/store/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/render/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempFolder;

// The temporary stream is destroyed at the end of the statement, so the bytes are in the file
// before the caller goes on. Truncating keeps a longer old file from leaving its tail behind the
// new bytes.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Files of the folder other than the store itself and its log files.
std::vector<std::string> SetAside(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    // Matches on the marker inside the name, so the store and its log files are left out. The
    // folder is listed in no particular order, so callers may count the names but must not rely on
    // which comes first.
    if (name.find(".broken-") != std::string::npos) names.push_back(name);
  }
  return names;
}

// A second connection to the same file, as another program would have.
class OtherConnection {
 public:
  // Opening creates the file on the first statement if there is none, which the "another program's
  // database" case relies on. Used as a temporary, the connection is closed again at the end of
  // that statement.
  explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~OtherConnection() { sqlite3_close(db_); }
  int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  // Sees only what has been committed, since it reads through a connection of its own. The key is
  // bound without a copy, which is enough because the statement is finalized before the function
  // returns. Finalizing also ends the read, so no lock is left to disturb the store under test.
  bool Sees(const char* key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT 1 FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(PrefStore, KeepsIntegersAndTextsByKeyAcrossReopening) {
  TempFolder folder;
  const std::string path = PrefStore::FileIn(folder.path());
  // Text that would end the statement and drop the table if a key or value were pasted into the
  // SQL instead of bound.
  const std::string tricky = "'; DROP TABLE prefs; --";
  // The length is given because a std::string made from the bare literal would stop at the NUL and
  // hold just "a".
  const std::string with_nul("a\0b", 3);
  {
    PrefStore store(path);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.SetInt("start_game", 1));
    EXPECT_TRUE(store.SetInt("min", INT32_MIN));
    // This is 2^64 - 1, too large even for SQLite's signed 64-bit integers, so such amounts are
    // kept as text and must come back digit for digit.
    EXPECT_TRUE(store.SetString("coin", "18446744073709551615"));
    EXPECT_TRUE(store.SetString("이름", "콩알"));
    EXPECT_TRUE(store.SetString(tricky, tricky));
    EXPECT_TRUE(store.SetString(with_nul, with_nul));
    EXPECT_TRUE(store.SetString("", "empty key"));
    // One key is written first as an integer and then as a text. The later write replaces both
    // value and type, so afterwards FindString finds it and FindInt does not.
    EXPECT_TRUE(store.SetInt("changes", 5));
    EXPECT_TRUE(store.SetString("changes", "now a text"));
  }
  // The first store went out of scope above, so these values are read from the file and not from
  // anything the writing object still held.
  PrefStore store(path);
  EXPECT_EQ(store.GetInt("start_game"), 1);
  EXPECT_EQ(store.FindInt("min"), INT32_MIN);
  EXPECT_EQ(store.GetString("coin"), "18446744073709551615");
  EXPECT_EQ(store.GetString("이름"), "콩알");
  EXPECT_EQ(store.GetString(tricky), tricky);
  EXPECT_EQ(store.GetString(with_nul), with_nul);
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_EQ(store.FindString("changes"), "now a text");
  EXPECT_EQ(store.FindInt("changes"), std::nullopt);
  // Absent keys and keys of the other type read as nothing.
  EXPECT_FALSE(store.HasKey("new_game"));
  // The Get calls fold "absent" and "other type" into 0 or an empty text. A caller that must tell
  // these from a stored 0 needs the Find calls or HasKey.
  EXPECT_EQ(store.GetInt("new_game"), 0);
  EXPECT_EQ(store.GetString("new_game"), "");
  EXPECT_TRUE(store.HasKey("coin"));
  EXPECT_EQ(store.FindInt("coin"), std::nullopt);
  EXPECT_EQ(store.FindString("start_game"), std::nullopt);
  EXPECT_EQ(store.GetInt("coin"), 0);
}

TEST(PrefStore, IntegerOutsideInt32IsNoInteger) {
  TempFolder folder;
  const std::string path = PrefStore::FileIn(folder.path());
  { PrefStore store(path); }
  // Raw SQL puts in values that do not fit an int32; the store was opened once before so that the
  // table exists. 4294967296 is 2^32, whose low 32 bits are all zero, so a plain narrowing would
  // read it as a believable 0 instead of nothing.
  OtherConnection(path).Exec("INSERT INTO prefs VALUES('big', 4294967296), ('real', 1.5)");
  PrefStore store(path);
  EXPECT_EQ(store.FindInt("big"), std::nullopt);
  EXPECT_EQ(store.FindInt("real"), std::nullopt);
  EXPECT_EQ(store.FindString("real"), std::nullopt);
  // HasKey asks only whether the row is there, so it is true even where neither typed read accepts
  // the value.
  EXPECT_TRUE(store.HasKey("real"));
}

TEST(PrefStore, BatchKeepsAllOrNothing) {
  TempFolder folder;
  const std::string path = PrefStore::FileIn(folder.path());
  PrefStore store(path);
  // Opened after the store, which has made the table by then. It shows what is really committed,
  // while the store itself would also see its own open transaction.
  OtherConnection other(path);
  {
    // Leaving the scope without Commit undoes the writes, so an early return in the middle of a
    // save leaves the old values.
    PrefStore::Batch batch(store);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
  }  // given up
  EXPECT_FALSE(store.HasKey("a"));
  {
    PrefStore::Batch outer(store);
    store.SetInt("a", 1);
    {
      PrefStore::Batch inner(store);
      store.SetInt("b", 2);
      // An inner commit reports success but only hands its writes to the outer batch; they can
      // still be lost if that one is given up.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_FALSE(other.Sees("a"));  // nothing is visible before the outermost commit
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_TRUE(other.Sees("b"));
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.GetInt("b"), 2);
  {
    PrefStore::Batch outer(store);
    store.SetInt("a", 10);
    { PrefStore::Batch inner(store); }  // an inner batch given up spoils the outer one
    LogCapture log;
    // The outer batch can no longer be kept whole, so Commit refuses with one logged error, and
    // "a" stays at 1 instead of becoming 10.
    EXPECT_FALSE(outer.Commit());
    EXPECT_EQ(log.errors.size(), 1u);
  }
  EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(PrefStore, FileThatIsNoStoreIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    // Each case gets the path of a closed, filled store and damages it in place. A failed ASSERT
    // inside one of these functions leaves only that function, not the test.
    std::function<void(const std::string& path)> spoil;
  };
  const Case cases[] = {
      {"text file", [](const std::string& path) { WriteAll(path, std::string(4096, 'x')); }},
      {"damaged header",
       [](const std::string& path) {
         std::string bytes = ReadFileBytes(path);
         // A SQLite file begins with a 16-byte format string; without it the file is not
         // recognised as a database at all.
         bytes.replace(0, 16, "not a database!");
         WriteAll(path, bytes);
       }},
      {"damaged page",
       [](const std::string& path) {
         std::string bytes = ReadFileBytes(path);
         // Makes sure the bytes overwritten next lie inside the file, with more than three blocks
         // of 4096 bytes present.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // The first 4096 bytes, header included, stay as they were, so the file still looks like
         // a database from its start. The damage runs from byte 4104 for 2048 bytes, inside the
         // second block.
         bytes.replace(4096 + 8, 2048, std::string(2048, '\x5a'));
         WriteAll(path, bytes);
       }},
      {"another program's database",
       [](const std::string& path) {
         // The old file has to go first, or CREATE TABLE would meet the existing prefs table and
         // fail. What results is a sound SQLite file whose prefs table merely has other columns,
         // so the store must check the layout and not just the file format.
         fs::remove(path);
         OtherConnection(path).Exec("CREATE TABLE prefs(name TEXT, data BLOB)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = PrefStore::FileIn(folder.path());
    {
      PrefStore store(path);
      PrefStore::Batch batch(store);
      // At 44 bytes or more for each key and value, 2000 rows come to over 88,000 bytes, well
      // above the 12,288 the damaged-page case needs. One batch saves a commit for each row.
      for (int i = 0; i < 2000; ++i)
        store.SetString("key" + std::to_string(i), std::string(40, 'v'));
      ASSERT_TRUE(batch.Commit());
    }
    c.spoil(path);
    // Read before the store opens the path again, since after that a fresh store stands in its
    // place and the old bytes are found only in the file set aside.
    const std::string spoiled = ReadFileBytes(path);

    LogCapture log;
    PrefStore store(path);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_TRUE(store.SetInt("start_game", 1));
    const std::vector<std::string> aside = SetAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFileBytes(folder.File(aside[0])) == spoiled) << "the file set aside was changed";
    // One error for the whole recovery, naming both the store's path and the file set aside, so
    // that a log is enough to find the old data.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(folder.File(aside[0])), std::string::npos) << log.errors[0];
  }
}

TEST(PrefStore, SecondDamagedFileDoesNotOverwriteTheFirst) {
  TempFolder folder;
  const std::string path = PrefStore::FileIn(folder.path());
  LogCapture log;
  WriteAll(path, std::string(1000, 'a'));
  { PrefStore store(path); }
  WriteAll(path, std::string(1000, 'b'));
  { PrefStore store(path); }
  const std::vector<std::string> aside = SetAside(folder);
  ASSERT_EQ(aside.size(), 2u);
  // The two hold different letters, so unequal contents prove that both were kept, in whatever
  // order the folder lists them.
  EXPECT_TRUE(ReadFileBytes(folder.File(aside[0])) != ReadFileBytes(folder.File(aside[1])));
}

TEST(PrefStore, FailedWritesLeaveNothingBehindAndTheNextTrySucceeds) {
  TempFolder folder;
  const std::string path = PrefStore::FileIn(folder.path());
  PrefStore store(path);
  ASSERT_TRUE(store.SetInt("a", 1));
  {
    OtherConnection other(path);
    // An immediate transaction takes the write lock without changing anything, so the store's
    // writes fail while its reads go on working.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // holds the write lock
    LogCapture log;
    EXPECT_FALSE(store.SetInt("a", 2));
    EXPECT_EQ(log.errors.size(), 1u);
    {
      PrefStore::Batch batch(store);
      store.SetInt("a", 3);
      store.SetInt("b", 3);
      // The two writes and the commit all fail, yet the log grows by one error only, from 1 to 2:
      // a batch reports its failure once.
      EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
  }
  // The other connection closed at the end of the scope above, which ended its transaction and
  // freed the lock. The same store object then writes without being reopened.
  PrefStore::Batch batch(store);
  store.SetInt("a", 4);
  store.SetInt("b", 4);
  EXPECT_TRUE(batch.Commit());
  PrefStore reopened(path);
  EXPECT_EQ(reopened.GetInt("a"), 4);
  EXPECT_EQ(reopened.GetInt("b"), 4);
}

TEST(PrefStore, StoreThatCannotBeOpenedKeepsTheGameRunningAndTriesAgain) {
  TempFolder folder;
  // The folder does not exist yet, and the store does not create it, so the first opening must
  // fail.
  const std::string sub = folder.File("later");
  const std::string path = PrefStore::FileIn(sub);
  LogCapture log;
  PrefStore store(path);
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(store.GetInt("a"), 0);
  // With no file behind it the store reads defaults and refuses writes, both for a single value
  // and for a batch, so callers need no special path.
  EXPECT_FALSE(store.SetInt("a", 1));
  {
    PrefStore::Batch batch(store);
    store.SetInt("a", 1);
    EXPECT_FALSE(batch.Commit());
  }
  fs::create_directory(sub);
  // The write itself opens the store now that the folder exists; no call to reopen is needed. The
  // value 1 refused earlier is not made up for, so the caller has to write again.
  EXPECT_TRUE(store.SetInt("a", 2));
  EXPECT_TRUE(store.IsOpen());
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_TRUE(SetAside(folder).empty());
}

TEST(PrefStore, DataFolderOverrideIsCreated) {
  TempFolder folder;
  const std::string wanted = folder.File("a/b");
  // The wanted folder comes back unchanged, and both missing levels, "a" and "a/b", are created on
  // the way.
  EXPECT_EQ(PrefStore::DataFolder(wanted), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_EQ(PrefStore::FileIn(wanted), wanted + "/" + PrefStore::kFileName);
}

}  // namespace
}  // namespace tolm
