// The saved game on a real SQLite file: layout, round trip, rejected values, the reset, failed
// writes and saves cut short by a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "saved_fields.h"
#include "platform/app/BuildSettings.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "state/GameVar.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using test::FillSaved;
using test::LogCapture;
using test::SavedField;
using test::SavedFields;
using test::Stored;
using test::TempFolder;

// Saves and loads the record through a TamperStore on top of a PrefStore, which keeps its data in
// a SQLite file in a temporary folder. The record reaches the store through the static
// AttachStore, so a store must be attached before Save or Load and detached before it is
// destroyed. The fixture does this and imitates new game starts by rebuilding both stores on the
// same file. SavedFields() lists the saved fields with accessors, which lets one loop compare
// whole records. The last test instead forks a child that saves until it is killed, then inspects
// the file from the parent.
TamperKeys ShippedKeys() {
  const BuildSettingsLoad load = BuildSettings::Load(BuildSettings::SourceFolder());
  EXPECT_TRUE(load.ok()) << load.error;
  return load.settings.tamper;
}

// Values of different types are compared through the same uint64_t accessor. A spoiled field can
// be named in skip when its own result is checked separately.
void ExpectSameSavedFields(const GameVarRecord& actual, const GameVarRecord& expected,
                           const std::string& skip = "") {
  for (const SavedField& field : SavedFields()) {
    if (field.key == skip) continue;
    EXPECT_EQ(field.get(actual), field.get(expected)) << field.key;
  }
}

bool HasSetAsideFiles(const std::string& folder) {
  // Looks at this folder only, not at folders inside it.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".broken-") != std::string::npos) return true;
  }
  return false;
}

class GameVarSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameVar = GameVarRecord{};
    Restart();
  }
  // Runs before the members are destroyed, so the record never holds a pointer to a dead store.
  void TearDown() override {
    GameVarRecord::AttachStore(nullptr);
    GameVar = GameVarRecord{};
  }

  // Closes and reopens the store, as a new start of the game would.
  void Restart() {
    // The order matters: the record lets go first, then the TamperStore goes because it refers to
    // the PrefStore, and only then is the file closed and opened again.
    GameVarRecord::AttachStore(nullptr);
    tamper.reset();
    plain.reset();
    plain = std::make_unique<PrefStore>(path);
    // A new seed for each start makes the store draw its key entries differently from the start
    // before.
    tamper = std::make_unique<TamperStore>(*plain, keys, ++seed);
    GameVarRecord::AttachStore(tamper.get());
  }

  // A fresh record loaded from the store after a restart.
  GameVarRecord LoadAfterRestart() {
    Restart();
    // Loading into a separate record leaves GameVar untouched, so callers can compare against what
    // they saved.
    GameVarRecord loaded;
    EXPECT_TRUE(loaded.Load());
    return loaded;
  }

  // Gives the value as the text that goes into its check. Integers are narrowed to int32_t first,
  // so 0xffffffff80000000 becomes "-2147483648".
  std::string StoredText(const SavedField& field, const GameVarRecord& g) {
    const uint64_t value = field.get(g);
    switch (field.stored) {
      case Stored::Text:
        return std::to_string(value);
      case Stored::Integer:
        return std::to_string(static_cast<int32_t>(value));
      case Stored::Flag:
        return value ? "1" : "0";
    }
    return {};
  }

  // Declaration order is part of the design. The path needs the folder to exist first, and
  // destruction runs backwards: TamperStore, PrefStore, then the folder with the file.
  TamperKeys keys = ShippedKeys();
  TempFolder folder;
  std::string path = PrefStore::FileIn(folder.path());
  uint64_t seed = 0;
  std::unique_ptr<PrefStore> plain;
  std::unique_ptr<TamperStore> tamper;
};

TEST_F(GameVarSaveTest, FreshStoreGivesTheDefaults) {
  GameVar.nara = "English";  // set from the device before the load
  GameVar.GLASS = true;      // a missing flag reads as false
  EXPECT_TRUE(GameVar.Load());
  ExpectSameSavedFields(GameVar, GameVarRecord{});
  EXPECT_EQ(GameVar.curr_jaksal_mess, 100u);
  EXPECT_EQ(GameVar.nara, "English");
}

TEST_F(GameVarSaveTest, SaveWritesEveryFieldUnderItsKeyWithBothCompanions) {
  // Adding or removing a saved field changes this count, so it has to be updated along with the
  // list.
  ASSERT_EQ(SavedFields().size(), 111u);
  FillSaved(GameVar, 77);
  ASSERT_TRUE(GameVar.Save());
  for (const SavedField& field : SavedFields()) {
    SCOPED_TRACE(field.key);
    const std::string text = StoredText(field, GameVar);
    if (field.stored == Stored::Text) {
      EXPECT_EQ(plain->FindString(field.key), text);
    } else {
      EXPECT_EQ(plain->FindInt(field.key), std::stoi(text));
    }
    const std::optional<int32_t> index = plain->FindInt(field.key + "_used_key");
    // Must stop the test on failure, since the index is dereferenced and used on key_list just
    // below.
    ASSERT_TRUE(index && *index >= 0 && *index < 5);
    const std::string type = field.stored == Stored::Text ? "string" : "int";
    // The check covers type, private key, drawn entry and value, joined by underscores in that
    // order. Changing the order or the separators would make existing saves fail their checks.
    // Flags count as "int".
    EXPECT_EQ(plain->FindString(field.key + "_encryption_check"),
              TamperStore::Digest(type + "_" + keys.private_key + "_" +
                                  keys.key_list[static_cast<size_t>(*index)] + "_" + text));
  }
  // Numbers 0 and 39 lie just outside the numbered keys that are saved.
  for (const char* unsaved :
       {"debug", "ver", "nara", "SOUND_OFF", "EFFECT_OFF", "target_deep_level",
        "total_fish_sort_num", "MISSION_1_GOAL", "free_gem_num", "ads_reward_sort", "PUNCH_AVAIL",
        "speed_level", "KILLSU_REWARD_LEVEL_0", "KILLSU_REWARD_LEVEL_39", "mission_39_level"}) {
    EXPECT_FALSE(plain->HasKey(unsaved)) << unsaved;
  }
}

TEST_F(GameVarSaveTest, EveryFieldSurvivesARoundTripThroughTheFile) {
  // The fixed seed repeats the same random rounds on every run.
  std::mt19937_64 random(2024);
  for (int round = 0; round < 25; ++round) {
    GameVarRecord saved;
    switch (round) {
      case 0:
        for (const SavedField& f : SavedFields()) f.set(saved, 0);
        break;
      case 1:
        for (const SavedField& f : SavedFields()) f.set(saved, UINT64_MAX);
        break;
      case 2:
        // The low 32 bits are the smallest int32_t, while the full value is a 64-bit number above
        // INT64_MAX, so both kinds of storage meet an awkward value.
        for (const SavedField& f : SavedFields()) f.set(saved, 0xffffffff80000000ull);
        break;
      default:
        FillSaved(saved, random());
    }
    GameVar = saved;
    ASSERT_TRUE(GameVar.Save());
    const GameVarRecord loaded = LoadAfterRestart();
    ExpectSameSavedFields(loaded, saved);
    EXPECT_EQ(loaded.target_deep_level, 0u);  // unsaved fields start from their defaults
  }
}

TEST_F(GameVarSaveTest, RejectedValueKeepsItsDefaultAndTheRestLoads) {
  // The change goes through the PrefStore below the TamperStore, so the value or a companion
  // changes without a new matching check.
  struct Case {
    const char* key;
    std::function<void(PrefStore&)> spoil;
  };
  // The rows break different parts: the value, the check, or the entry index. For bosuk the new
  // index is still in range but names another entry; for free_bosuk_time, 9 lies outside the five
  // entries.
  const Case cases[] = {
      {"coin", [](PrefStore& p) { p.SetString("coin", "9999999"); }},
      {"bosuk",
       [](PrefStore& p) { p.SetInt("bosuk_used_key", (p.GetInt("bosuk_used_key") + 1) % 5); }},
      {"deep_level", [](PrefStore& p) { p.SetString("deep_level_encryption_check", "0"); }},
      {"mission_17_level", [](PrefStore& p) { p.SetString("mission_17_level", "3"); }},
      {"CROWN", [](PrefStore& p) { p.SetInt("CROWN", 1 - p.GetInt("CROWN")); }},
      {"free_bosuk_time", [](PrefStore& p) { p.SetInt("free_bosuk_time_used_key", 9); }},
  };
  const GameVarRecord defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    FillSaved(GameVar, 5);
    // A known amount, different from both the default 0 and the spoiled 9999999.
    GameVar.coin = 5000;
    ASSERT_TRUE(GameVar.Save());
    c.spoil(*plain);
    const GameVarRecord loaded = LoadAfterRestart();
    for (const SavedField& field : SavedFields()) {
      // A rejected flag reads as false; a rejected number keeps what the fresh record held.
      if (field.key == c.key && field.stored == Stored::Flag) {
        EXPECT_FALSE(field.get(loaded));
      } else if (field.key == c.key) {
        EXPECT_EQ(field.get(loaded), field.get(defaults));
      }
    }
    ExpectSameSavedFields(loaded, GameVar, c.key);
  }
}

TEST_F(GameVarSaveTest, EqualValuesSavedTwiceGetNewChecksAndBothLoad) {
  FillSaved(GameVar, 9);
  ASSERT_TRUE(GameVar.Save());
  std::vector<std::string> first;
  for (const SavedField& f : SavedFields())
    first.push_back(plain->GetString(f.key + "_encryption_check"));
  ExpectSameSavedFields(LoadAfterRestart(), GameVar);
  ASSERT_TRUE(GameVar.Save());
  size_t changed = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    changed += plain->GetString(SavedFields()[i].key + "_encryption_check") != first[i];
  }
  // With 111 keys about 89 changes are expected, so a limit of 50 leaves wide room for chance.
  EXPECT_GT(changed, 50u);  // each key draws its entry again: about 4 in 5 change
  ExpectSameSavedFields(LoadAfterRestart(), GameVar);
}

TEST_F(GameVarSaveTest, FlagsReadTrueOnlyForOne) {
  GameVar.GLASS = GameVar.CROWN = true;
  ASSERT_TRUE(GameVar.Save());
  // Written through the TamperStore, so the value passes its check and only the rule that a flag
  // must equal 1 can turn it down.
  ASSERT_TRUE(tamper->SetInt("GLASS", 2));  // a correct check for the value 2
  // Writes a single flag to the store at once, without a full Save.
  ASSERT_TRUE(GameVarRecord::setBool("SHOES", true));
  EXPECT_EQ(plain->GetInt("SHOES"), 1);
  GameVarRecord loaded = LoadAfterRestart();
  EXPECT_FALSE(loaded.GLASS);
  EXPECT_TRUE(loaded.CROWN);
  EXPECT_TRUE(loaded.SHOES);
  ASSERT_TRUE(GameVarRecord::setBool("CROWN", false));
  EXPECT_EQ(plain->GetInt("CROWN"), 0);
  EXPECT_FALSE(LoadAfterRestart().CROWN);
}

TEST_F(GameVarSaveTest, NumberTextThatIsNoNumberKeepsTheField) {
  // The last text is 2^64, one more than uint64_t can hold. Signs, trailing letters and an empty
  // text are refused as well.
  for (const char* bad : {"12x", "", "-1", "+5", "18446744073709551616"}) {
    ASSERT_TRUE(tamper->SetString("deep_level", bad));  // passes its check
    GameVarRecord loaded;
    // Differs from the default 1, which shows that the field keeps its earlier value rather than
    // being reset.
    loaded.deep_level = 7;
    LogCapture log;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.deep_level, 7u) << bad;
    // Exactly one error: the bad text is reported, while the keys missing from this store are not.
    EXPECT_EQ(log.errors.size(), 1u) << bad;
  }
}

TEST_F(GameVarSaveTest, ResetPutsTheSavedFieldsBackAndTheQuitSaveWritesThem) {
  FillSaved(GameVar, 3);
  GameVar.nara = "English";
  GameVar.debug = true;
  GameVar.target_deep_level = 9;
  GameVar.PUNCH_AVAIL = true;
  GameVar.MISSION_GOAL[1][0] = 5.0f;
  ASSERT_TRUE(GameVar.Save());
  const GameVarRecord before_reset = GameVar;
  // These keys sit in the same file but are not part of the record, so neither the reset nor the
  // save after it may change them.
  plain->SetInt("start_game", 1);
  plain->SetInt("new_game", 1);

  GameVar.Nothing();
  ExpectSameSavedFields(GameVar, GameVarRecord{});
  EXPECT_EQ(GameVar.curr_jaksal_mess, 100u);
  // Fields outside the saved game stay as they were.
  EXPECT_EQ(GameVar.nara, "English");
  EXPECT_TRUE(GameVar.debug);
  EXPECT_EQ(GameVar.target_deep_level, 9u);
  EXPECT_TRUE(GameVar.PUNCH_AVAIL);
  EXPECT_EQ(GameVar.MISSION_GOAL[1][0], 5.0f);
  // The reset itself writes nothing: with saving off the stored game survives it.
  ExpectSameSavedFields(LoadAfterRestart(), before_reset);

  ASSERT_TRUE(GameVar.Save());  // the save on quitting
  const GameVarRecord next_start = LoadAfterRestart();
  ExpectSameSavedFields(next_start, GameVarRecord{});
  EXPECT_EQ(next_start.curr_jaksal_mess, 100u);
  EXPECT_EQ(plain->GetInt("start_game"), 1);
  EXPECT_EQ(plain->GetInt("new_game"), 1);
}

TEST_F(GameVarSaveTest, WithoutAStoreNothingHappens) {
  GameVarRecord::AttachStore(nullptr);
  FillSaved(GameVar, 4);
  const GameVarRecord before = GameVar;
  LogCapture log;
  EXPECT_FALSE(GameVar.Save());
  EXPECT_FALSE(GameVar.Load());
  EXPECT_FALSE(GameVarRecord::setBool("GLASS", true));
  // One error for each of the three refused calls.
  EXPECT_EQ(log.errors.size(), 3u);
  ExpectSameSavedFields(GameVar, before);
  // The PrefStore is still open although detached, so it can show that nothing was written.
  EXPECT_FALSE(plain->HasKey("coin"));
}

TEST_F(GameVarSaveTest, SaveThatCannotBeWrittenKeepsTheWholeOldSave) {
  FillSaved(GameVar, 1);
  ASSERT_TRUE(GameVar.Save());
  const GameVarRecord first = GameVar;
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock on a second connection, so the save below cannot write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    FillSaved(GameVar, 2);
    LogCapture log;
    EXPECT_FALSE(GameVar.Save());
    // One error for the whole save, not one per field.
    EXPECT_EQ(log.errors.size(), 1u);
    // Closing this connection drops its open transaction and frees the lock for the next save.
    sqlite3_close(other);
  }
  ExpectSameSavedFields(LoadAfterRestart(), first);
  ASSERT_TRUE(GameVar.Save());  // the next save tries again
  ExpectSameSavedFields(LoadAfterRestart(), GameVar);
}

// Saves in a loop, one new set of values per save, until killed. Never returns to the tests.
[[noreturn]] void SaveUntilKilled(const std::string& path, const TamperKeys& keys, int ready) {
  PrefStore plain(path);
  TamperStore tamper(plain, keys, static_cast<uint64_t>(getpid()));
  GameVarRecord::AttachStore(&tamper);
  GameVarRecord g;
  g.Load();
  // Carries on from the stored coin, so the numbers keep rising from one child to the next.
  uint64_t n = g.coin;
  bool told = false;
  const auto start = std::chrono::steady_clock::now();
  // The time limit ends the child even if the parent dies and never kills it.
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    FillSaved(g, ++n);
    // _exit skips the cleanup of the test program copied by fork. The codes 3, 4 and 5 tell a
    // failed save, a failed pipe write and a timeout apart.
    if (!g.Save()) _exit(3);
    if (!told) {
      // Sent only after the first save has returned, so the parent knows that save number n must
      // be in the file.
      if (write(ready, &n, sizeof n) != sizeof n) _exit(4);
      told = true;
    }
  }
  _exit(5);
}

TEST(GameVarCrash, KilledWhileSavingLeavesOneWholeSave) {
  const TamperKeys keys = ShippedKeys();
  TempFolder folder;
  const std::string path = PrefStore::FileIn(folder.path());
  std::mt19937 random(31337);
  constexpr int kRounds = 40;
  uint64_t last = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_fds[0]);
      SaveUntilKilled(path, keys, pipe_fds[1]);
    }
    // Without this the read below would wait forever if the child died before writing, because the
    // parent itself would hold the pipe open.
    close(pipe_fds[1]);
    uint64_t first = 0;
    const ssize_t got = read(pipe_fds[0], &first, sizeof first);
    close(pipe_fds[0]);
    if (got == sizeof first) usleep(random() % 20000);  // somewhere inside a later save
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the file is opened
    // here.
    waitpid(child, &status, 0);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof first)) << "the child could not save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child stopped on its own";

    // Starts before the stores open, so errors while opening the file count too.
    LogCapture log;
    PrefStore plain(path);
    TamperStore tamper(plain, keys, 1);
    for (const SavedField& field : SavedFields()) {
      // A value that passes its check comes back whatever the fallback is.
      if (field.stored == Stored::Text) {
        EXPECT_EQ(tamper.GetString(field.key, "a"), tamper.GetString(field.key, "b")) << field.key;
      } else {
        EXPECT_EQ(tamper.GetInt(field.key, -1), tamper.GetInt(field.key, -2)) << field.key;
      }
    }
    GameVarRecord::AttachStore(&tamper);
    GameVarRecord loaded;
    loaded.Load();
    GameVarRecord::AttachStore(nullptr);
    GameVarRecord expected;
    // One number determines a whole set of values. Rebuilding the set from the loaded coin exposes
    // a file that mixes fields of two saves.
    FillSaved(expected, loaded.coin);
    ExpectSameSavedFields(loaded, expected);
    EXPECT_GE(loaded.coin, first);  // a save that had returned is there
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(HasSetAsideFiles(folder.path()));
    last = loaded.coin;
  }
  // One save per child would end at exactly 40, so a larger number proves that some children were
  // killed after their first save.
  EXPECT_GT(last, static_cast<uint64_t>(kRounds));  // more than one save per child
}

}  // namespace
}  // namespace tolm
