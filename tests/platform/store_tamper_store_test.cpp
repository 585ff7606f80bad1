// The tamper-evident layer: its stored layout and what it rejects.
#include "platform/store/TamperStore.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "platform/store/PrefStore.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using test::TempFolder;

// The expected digests below are built from these texts by hand. The order of the list matters:
// the stored index points into it, and "k0k0k0k0" has to stay first for the test of the absent
// index.
const TamperKeys kKeys = {"ABCDEFGHIJKLMNOPQRSTU",
                          {"k0k0k0k0", "k1k1k1k1", "k2k2k2k2", "k3k3k3k3", "k4k4k4k4"}};

class TamperStoreTest : public ::testing::Test {
 public:
  // The order of the three members is needed: the store file lies in the folder, and the tamper
  // layer works on the plain store. They are destroyed in reverse, so the file is closed before
  // its folder goes. They are public so that the functions that spoil a value can reach them.
  TempFolder folder;
  PrefStore plain{PrefStore::FileIn(folder.path())};
  TamperStore store{plain, kKeys, 7};

  // Gives 0 when no index is stored, the same as for the first entry.
  int UsedKey(const std::string& key) { return plain.GetInt(key + "_used_key"); }
  std::string Check(const std::string& key) { return plain.GetString(key + "_encryption_check"); }
};

TEST(TamperDigest, IsLowercaseHexMd5OfTheBytes) {
  EXPECT_EQ(TamperStore::Digest(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(TamperStore::Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(TamperStore::Digest("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(TamperStore::Digest("콩알"), "30e10fa3ff3f97c1d882f653872a6800");  // UTF-8 bytes
  // The full text behind a check: type, fixed key, list entry and value joined by underscores. It
  // pins the layout with a literal result, so that changing the order or the separators cannot go
  // unnoticed.
  EXPECT_EQ(TamperStore::Digest("int_ABCDEFGHIJKLMNOPQRSTU_k2k2k2k2_1234"),
            "81c4678c4a68f715076fd00696797b24");
}

TEST_F(TamperStoreTest, StoresTheValueItsCheckAndTheIndexOfTheKeyUsed) {
  ASSERT_TRUE(store.SetInt("bosuk", 1234));
  ASSERT_TRUE(store.SetInt("neg", -7));
  ASSERT_TRUE(store.SetString("coin", "18446744073709551615"));
  ASSERT_TRUE(store.SetString("name", "콩알"));
  EXPECT_EQ(plain.FindInt("bosuk"), 1234);
  EXPECT_EQ(plain.FindString("coin"), "18446744073709551615");
  struct Row {
    std::string key, type, value;
  };
  for (const Row& row :
       {Row{"bosuk", "int", "1234"}, Row{"neg", "int", "-7"},
        Row{"coin", "string", "18446744073709551615"}, Row{"name", "string", "콩알"}}) {
    // Which entry was drawn is not known beforehand, so the stored index is read back and checked
    // to be 0 to 4 before it picks the entry. For "bosuk" with index 2 the text is the
    // "int_..._k2k2k2k2_1234" of the digest test above.
    const int index = UsedKey(row.key);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 5);
    const std::string entry = kKeys.key_list[static_cast<size_t>(index)];
    EXPECT_EQ(Check(row.key),
              TamperStore::Digest(row.type + "_ABCDEFGHIJKLMNOPQRSTU_" + entry + "_" + row.value))
        << row.key;
  }
  EXPECT_EQ(store.GetInt("bosuk", 0), 1234);
  EXPECT_EQ(store.GetInt("neg", 0), -7);
  EXPECT_EQ(store.GetString("coin", "0"), "18446744073709551615");
  EXPECT_EQ(store.GetString("name", ""), "콩알");
}

TEST_F(TamperStoreTest, EveryEntryOfTheKeyListIsUsed) {
  std::array<int, 5> uses{};
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(store.SetInt("x", i));
    ++uses[static_cast<size_t>(UsedKey("x"))];
    ASSERT_EQ(store.GetInt("x", -1), i);
  }
  // 500 writes over 5 entries average 100 each, and the limit of 60 leaves room for uneven draws.
  // The seed is fixed, so the counts do not change from run to run.
  for (int count : uses) EXPECT_GT(count, 60);  // about 100 each
}

TEST_F(TamperStoreTest, EqualValuesWrittenTwiceMayCarryDifferentChecksAndBothRead) {
  ASSERT_TRUE(store.SetInt("bosuk", 5));
  const std::string first = Check("bosuk");
  std::set<std::string> checks = {first};
  // A draw may repeat the first entry, so up to 20 more writes are tried, stopping at the first
  // different check. With even draws each try has a 4 in 5 chance.
  for (int i = 0; i < 20 && checks.size() < 2; ++i) {
    ASSERT_TRUE(store.SetInt("bosuk", 5));
    checks.insert(Check("bosuk"));
    EXPECT_EQ(store.GetInt("bosuk", -1), 5);
  }
  EXPECT_EQ(checks.size(), 2u);
}

TEST_F(TamperStoreTest, TheSameSeedDrawsTheSameEntries) {
  TempFolder other_folder;
  PrefStore other_plain(PrefStore::FileIn(other_folder.path()));
  TamperStore other(other_plain, kKeys, 7);
  for (int i = 0; i < 20; ++i) {
    store.SetInt("x", i);
    other.SetInt("x", i);
    // Compares the drawn indices write by write, so both stores must take the same number of draws
    // for each value.
    EXPECT_EQ(UsedKey("x"), other_plain.GetInt("x_used_key"));
  }
}

TEST_F(TamperStoreTest, RejectsEveryFailedCheck) {
  struct Case {
    const char* what;
    std::function<void(TamperStoreTest&)> spoil;
  };
  const Case cases[] = {
      {"value edited by hand", [](TamperStoreTest& t) { t.plain.SetInt("v", 6); }},
      {"value of the other type", [](TamperStoreTest& t) { t.plain.SetString("v", "5"); }},
      {"check made with another entry than the index says",
       [](TamperStoreTest& t) { t.plain.SetInt("v_used_key", (t.UsedKey("v") + 1) % 5); }},
      {"index past the list", [](TamperStoreTest& t) { t.plain.SetInt("v_used_key", 5); }},
      {"negative index", [](TamperStoreTest& t) { t.plain.SetInt("v_used_key", -1); }},
      {"index stored as text", [](TamperStoreTest& t) { t.plain.SetString("v_used_key", "0"); }},
      {"check cut short",
       [](TamperStoreTest& t) {
         // 31 of the 32 digits: a check that is only the start of the right one must not pass.
         t.plain.SetString("v_encryption_check", t.Check("v").substr(0, 31));
       }},
      {"check in capitals",
       [](TamperStoreTest& t) {
         std::string check = t.Check("v");
         // Checks are compared letter by letter, so the same hexadecimal number in capitals counts
         // as a different check.
         for (char& c : check) c = static_cast<char>(std::toupper(c));
         t.plain.SetString("v_encryption_check", check);
       }},
      {"check stored as integer",
       [](TamperStoreTest& t) { t.plain.SetInt("v_encryption_check", 1); }},
  };
  for (const Case& c : cases) {
    // Each case spoils a freshly written value.
    ASSERT_TRUE(store.SetInt("v", 5));
    // Shows that the value was accepted before it was spoiled, so the fallback of -1 afterwards
    // can only come from the change made in between.
    ASSERT_EQ(store.GetInt("v", -1), 5);
    c.spoil(*this);
    EXPECT_EQ(store.GetInt("v", -1), -1) << c.what;
  }
  // A text under a protected key with the check of its integer twin is still the wrong type.
  ASSERT_TRUE(store.SetString("s", "5"));
  // Goes past the tamper layer, so the check and index written for the text "5" stay beside an
  // integer 5. It prints the same, but its type no longer fits.
  plain.SetInt("s", 5);
  EXPECT_EQ(store.GetString("s", "fallback"), "fallback");
  // Never written at all: there is no check.
  EXPECT_EQ(store.GetInt("never", 42), 42);
  EXPECT_EQ(store.GetString("never", "fallback"), "fallback");
}

TEST_F(TamperStoreTest, AbsentIndexReadsAsTheFirstEntryAndAbsentValueAsZero) {
  // Only the value and a matching check are written, with no index. The index then reads as 0, so
  // the check has to be made with "k0k0k0k0".
  plain.SetInt("y", 9);
  plain.SetString("y_encryption_check",
                  TamperStore::Digest("int_ABCDEFGHIJKLMNOPQRSTU_k0k0k0k0_9"));
  EXPECT_EQ(store.GetInt("y", -1), 9);
  // No value is stored for "z", yet its check fits the 0 that an absent integer reads as, so 0 is
  // returned and not the fallback. What earns the fallback is a check that does not match, not a
  // value that is missing.
  plain.SetString("z_encryption_check",
                  TamperStore::Digest("int_ABCDEFGHIJKLMNOPQRSTU_k0k0k0k0_0"));
  EXPECT_EQ(store.GetInt("z", -1), 0);
  plain.SetString("t_encryption_check",
                  TamperStore::Digest("string_ABCDEFGHIJKLMNOPQRSTU_k0k0k0k0_"));
  EXPECT_EQ(store.GetString("t", "fallback"), "");
}

TEST_F(TamperStoreTest, ValueAndCompanionsCommitTogether) {
  ASSERT_TRUE(store.SetInt("v", 1));
  {
    // The batch is opened on the plain store, and the tamper layer's writes join it. If the value
    // could be kept without its check and index, the 2 would fail its check and read as -1.
    PrefStore::Batch batch(plain);
    store.SetInt("v", 2);
  }  // given up: the old value with its old check stays
  EXPECT_EQ(store.GetInt("v", -1), 1);
}

}  // namespace
}  // namespace tolm
