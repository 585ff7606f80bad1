// The save code: the whole saved game out as one line of text and back in, every field intact;
// codes that do not read, do not pass their checks or come from a newer version are refused and
// change neither the store nor the game.
#include "state/SaveCode.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "save_code_rows.h"
#include "saved_fields.h"
#include "state/GameVar.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using test::FillSaved;
using test::SavedField;
using test::SavedFields;

// A failed load fails the running test but does not stop it, so the caller goes on with the keys
// the settings then hold.
TamperKeys ShippedKeys() {
  const BuildSettingsLoad load = BuildSettings::Load(BuildSettings::SourceFolder());
  EXPECT_TRUE(load.ok()) << load.error;
  return load.settings.tamper;
}

// A store of its own with the build's keys, attached while it lives.
class Store {
 public:
  // The body runs after every member is built, so before_ already holds the store attached earlier
  // when this one takes its place.
  explicit Store(TamperKeys keys = ShippedKeys(), uint64_t seed = 7)
      : pref_(PrefStore::FileIn(folder_.path())), tamper_(pref_, std::move(keys), seed) {
    GameVarRecord::AttachStore(&tamper_);
  }
  // Puts the earlier store back, so Stores can be nested as long as the inner one ends first.
  ~Store() { GameVarRecord::AttachStore(before_); }
  TamperStore& tamper() { return tamper_; }
  const std::string& path() const { return pref_.Path(); }
  // Reads into a fresh record. Load takes no store argument and goes by the attached one, so call
  // this only while this Store is the innermost.
  GameVarRecord Loaded() {
    GameVarRecord g;
    g.Load();
    return g;
  }

 private:
  // The members' order counts: before_ is read before anything is attached, and tamper_ is built
  // on pref_, which needs the folder. They are destroyed in reverse, so the folder object outlasts
  // the store inside it.
  TamperStore* before_ = GameVarRecord::AttachedStore();
  test::TempFolder folder_;
  PrefStore pref_;
  TamperStore tamper_;
};

// Compares only the fields listed in SavedFields, widened to 64 bits; a difference elsewhere in
// the record goes unnoticed here.
void ExpectSameSaved(const GameVarRecord& actual, const GameVarRecord& expected) {
  for (const SavedField& field : SavedFields())
    EXPECT_EQ(field.get(actual), field.get(expected)) << field.key;
}

TEST(SaveCode, EverySavedFieldComesBackThroughTheCode) {
  // FillSaved makes the coin equal to the seed, so 0 and ~0 also carry the smallest and the
  // largest 64-bit amount through the code.
  for (uint64_t seed : {0ull, 1ull, 77ull, 123456789ull, ~0ull}) {
    SCOPED_TRACE(seed);
    GameVarRecord played;
    FillSaved(played, seed);
    std::string code;
    {
      // This store ends with the block, before the importing one opens, so the text of the code is
      // all that links the two.
      Store from;
      code = MakeSaveCode(played, from.tamper());
    }
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(code.rfind("TOLM1-", 0), 0u) << code.substr(0, 10);
    for (char c : code) {
      // The base64url alphabet without padding: '+', '/', '=' and blanks would fail here.
      const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
      ASSERT_TRUE(safe) << "not safe to paste anywhere: " << static_cast<int>(c);
    }

    Store to;
    // Set before the import, to show afterwards that importing replaces the saved game without
    // clearing other keys.
    to.tamper().Plain().SetInt("start_game", 1);
    ASSERT_EQ(ImportSaveCode(code, to.tamper()), SaveCodeProblem::None);
    ExpectSameSaved(to.Loaded(), played);
    EXPECT_EQ(to.tamper().Plain().GetInt("start_game"), 1) << "plain keys stay";
  }
}

TEST(SaveCode, APastedCodeMayBeBrokenIntoLines) {
  GameVarRecord played;
  FillSaved(played, 5);
  Store store;
  std::string code = MakeSaveCode(played, store.tamper());
  // The step of 61 is odd, so the two kinds of break alternate: a blank at 60, a line break at
  // 121, a blank at 182. The code grows by at most two characters a round, so the loop ends.
  for (size_t at = 60; at < code.size(); at += 61) code.insert(at, at % 2 ? "\r\n" : " ");
  EXPECT_EQ(CheckSaveCode("  " + code + "\n", store.tamper()), SaveCodeProblem::None);
}

TEST(SaveCode, RefusedCodesChangeNeitherTheStoreNorTheGame) {
  GameVarRecord played;
  FillSaved(played, 99);
  Store store;
  const std::string good = MakeSaveCode(played, store.tamper());
  // Each call parses the good code anew, so edits do not add up. Writing the contents out again
  // renews the checksum; otherwise an edited value would be refused as Unreadable, like the
  // mistyped character, and its own check would not be put to the test.
  auto edited = [&](auto&& edit, int version = kSaveCodeVersion) {
    ParsedSaveCode parsed = ParseSaveCode(good);
    EXPECT_EQ(parsed.problem, SaveCodeProblem::None);
    edit(parsed.contents.values);
    parsed.contents.version = version;
    return WriteSaveCode(parsed.contents);  // a checksum that fits again
  };
  std::string other_keys;
  {
    TamperKeys keys = ShippedKeys();
    // Swaps the first character for one that surely differs, whatever it was.
    keys.private_key[0] = keys.private_key[0] == 'A' ? 'B' : 'A';
    // While this store lives it is the attached one. The block must close before current.Save()
    // below, so that the save lands in `store`.
    Store modded(keys);
    other_keys = MakeSaveCode(played, modded.tamper());
  }
  std::string one_char = good;
  one_char[good.size() / 2] = one_char[good.size() / 2] == 'A' ? 'B' : 'A';

  struct Case {
    const char* what;
    std::string code;
    SaveCodeProblem problem;
  };
  // Unreadable stands for text, checksum or table faults, Rejected for well-formed values whose
  // checks do not fit, and Newer for a later version or prefix. The indices follow the order of
  // SavedFields: 0 is coin, 1 is bosuk and 101 is CROWN (20 single fields, two tables of 38, then
  // the sixth flag). Check indices run from 0 to 4, so adding 1 modulo 5 stays in range while 5
  // falls just outside.
  const Case cases[] = {
      {"empty", "", SaveCodeProblem::Unreadable},
      {"garbage", "hello, this is my save", SaveCodeProblem::Unreadable},
      {"another prefix", "SAVE1-" + good.substr(6), SaveCodeProblem::Unreadable},
      {"not base64url", good.substr(0, 40) + "+/" + good.substr(42), SaveCodeProblem::Unreadable},
      {"cut short", good.substr(0, good.size() - 12), SaveCodeProblem::Unreadable},
      {"cut in half", good.substr(0, good.size() / 2), SaveCodeProblem::Unreadable},
      {"prefix only", "TOLM1-", SaveCodeProblem::Unreadable},
      {"one character mistyped", one_char, SaveCodeProblem::Unreadable},
      {"an older table", edited([](auto& v) { v.pop_back(); }), SaveCodeProblem::Unreadable},
      {"a value that is no number", edited([](auto& v) { v[0].saved.value = "12a"; }),
       SaveCodeProblem::Unreadable},
      {"money changed", edited([](auto& v) { v[0].saved.value = "999999999999"; }),
       SaveCodeProblem::Rejected},
      {"gems changed", edited([](auto& v) { v[1].saved.value = "100000"; }),
       SaveCodeProblem::Rejected},
      {"the crown given",
       edited([](auto& v) { v[101].saved.value = v[101].saved.value == "1" ? "0" : "1"; }),
       SaveCodeProblem::Rejected},
      {"a check's index changed",
       edited([](auto& v) { v[5].check.index = (v[5].check.index + 1) % 5; }),
       SaveCodeProblem::Rejected},
      {"an index outside the key list", edited([](auto& v) { v[5].check.index = 5; }),
       SaveCodeProblem::Rejected},
      {"checks of another build's keys", other_keys, SaveCodeProblem::Rejected},
      {"a newer version", edited([](auto&) {}, kSaveCodeVersion + 1), SaveCodeProblem::Newer},
      {"a newer version of another form", "TOLM2-AAAA", SaveCodeProblem::Newer},
      {"version 0", edited([](auto&) {}, 0), SaveCodeProblem::Unreadable},
  };

  GameVarRecord current;
  FillSaved(current, 3);
  current.Save();
  store.tamper().Plain().SetInt("start_game", 1);
  // Taken after both the save and the plain key are written, so it is the full state each refusal
  // must leave behind.
  const auto rows = test::StoreRows(store.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for every case, so a change made by one import cannot hide or cause a failure in
    // the next.
    GameVar = current;
    test::LogCapture log;
    // The check alone and the import must give the same verdict.
    EXPECT_EQ(CheckSaveCode(c.code, store.tamper()), c.problem);
    EXPECT_EQ(ImportSaveCode(c.code, store.tamper()), c.problem);
    EXPECT_TRUE(test::StoreRows(store.path()) == rows) << "the store changed";
    ExpectSameSaved(GameVar, current);
    ExpectSameSaved(store.Loaded(), current);
  }
  // The unedited code passes on the same store, so the refusals above came from the edits and not
  // from the store or its keys.
  GameVar = GameVarRecord{};
  EXPECT_EQ(ImportSaveCode(good, store.tamper()), SaveCodeProblem::None) << "the good one passes";
}

TEST(SaveCode, AStoreThatCannotWriteKeepsTheWholeOldSave) {
  GameVarRecord played, current;
  FillSaved(played, 11);
  FillSaved(current, 12);
  Store store;
  current.Save();
  const std::string code = MakeSaveCode(played, store.tamper());
  const auto rows = test::StoreRows(store.path());

  sqlite3* other = nullptr;
  sqlite3_open(store.path().c_str(), &other);
  // BEGIN IMMEDIATE takes SQLite's write lock on a second connection: others can still read the
  // file, but their writes fail until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    test::LogCapture log;
    EXPECT_EQ(ImportSaveCode(code, store.tamper()), SaveCodeProblem::NotWritten);
    EXPECT_FALSE(log.errors.empty());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(test::StoreRows(store.path()) == rows) << "never half a save";
  ExpectSameSaved(store.Loaded(), current);
  // Uses the same store object again, so a transaction left open by the failed import would show
  // here.
  EXPECT_EQ(ImportSaveCode(code, store.tamper()), SaveCodeProblem::None)
      << "and the next try works";
  ExpectSameSaved(store.Loaded(), played);
}

}  // namespace
}  // namespace tolm
