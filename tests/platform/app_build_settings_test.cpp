// The settings of the build: the shipped file loads, and every bad setting is named.
#include "platform/app/BuildSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "support/TempFolder.h"

namespace tolm {
namespace {

using nlohmann::json;
using test::TempFolder;

std::string ShippedFile() {
  return BuildSettings::SourceFolder() + "/" + BuildSettings::kFileName;
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BuildSettings, ShippedFileLoads) {
  const BuildSettingsLoad load = BuildSettings::Load(BuildSettings::SourceFolder());
  // Stops the test at a failed load and prints the load's own error.
  ASSERT_TRUE(load.ok()) << load.error;
  const BuildSettings& s = load.settings;
  // The key, the list entries and the coupon word are compared by length, so a failed check prints
  // a number and not the text.
  EXPECT_EQ(s.tamper.private_key.size(), 21u);
  for (const std::string& entry : s.tamper.key_list) EXPECT_EQ(entry.size(), 8u);
  EXPECT_EQ(s.coupon_word.size(), 4u);
  EXPECT_EQ(s.daily_code.pieces[0][0].at, 6);
  EXPECT_EQ(s.daily_code.pieces[0][0].length, 2);
  EXPECT_EQ(s.daily_code.characters[0], 'K');
  EXPECT_EQ(s.links.support_mail, "support@tolmking.games");
  EXPECT_EQ(s.leaderboard_ids[kFish4080m], "tolmking.fish_4080m");
  EXPECT_EQ(s.ads.house_video_seconds, 15.0f);
}

// pointer is a JSON pointer, while setting is the path as the error writes it:
// "/tamper_check/key_list/2" becomes "tamper_check.key_list[2]". The two name different places
// when the parent is at fault: removing "/links/other_games/3" is reported for
// "links.other_games".
struct Case {
  const char* pointer;        // the setting to change
  std::optional<json> value;  // its new value; none to remove it
  const char* setting;        // expected in the error
  const char* problem;        // expected in the error
};

// Each case changes one setting in a fresh copy of the shipped file, writes it to a folder of its
// own and loads that folder. The shipped file must be valid, or the error could name some other
// setting.
TEST(BuildSettings, EveryBadSettingIsNamedWithItsFile) {
  const json shipped = json::parse(ReadText(ShippedFile()));
  const std::string key = shipped["tamper_check"]["private_key"];
  // The values separate the rules: the first key has 20 letters, one too few, while the second has
  // the right 21 characters and fails by its hyphen. In the same way "abcdefghi" is one character
  // too long, and "abc def!" has the right 8 but not only letters.
  const Case cases[] = {
      {"/tamper_check/private_key", json("ABCDEFGHIJKLMNOPQRST"), "tamper_check.private_key",
       "21 characters"},
      {"/tamper_check/private_key", json("ABCDEFGHIJKLMNOPQRS-U"), "tamper_check.private_key",
       "letters"},
      {"/tamper_check/private_key", json(12), "tamper_check.private_key", "must be a text"},
      {"/tamper_check/private_key", std::nullopt, "tamper_check.private_key", "missing"},
      {"/tamper_check", std::nullopt, "tamper_check", "missing"},
      {"/tamper_check/key_list", json({"aaaaaaaa", "bbbbbbbb"}), "tamper_check.key_list",
       "5 entries"},
      {"/tamper_check/key_list/2", json("abcdefghi"), "tamper_check.key_list[2]", "8 characters"},
      {"/tamper_check/key_list/4", json("abc def!"), "tamper_check.key_list[4]", "letters"},
      {"/coupon/word", json("DIV3"), "coupon.word", "four capital letters"},
      {"/coupon/word", json("dive"), "coupon.word", "four capital letters"},
      {"/coupon/daily_code/pieces/1/0/length", json(3), "coupon.daily_code.pieces[1][0].length",
       "from 1 to 2"},
      {"/coupon/daily_code/pieces/2/1", json({{"at", 7}, {"length", 2}}),
       "coupon.daily_code.pieces[2][1]", "inside"},
      {"/coupon/daily_code/pieces/0",
       json::parse(R"([{"at": 2, "length": 2}, {"at": 6, "length": 2}])"),
       "coupon.daily_code.pieces[0]", "below 100"},
      {"/coupon/daily_code/pieces/3/0/at", json("0"), "coupon.daily_code.pieces[3][0].at",
       "an integer"},
      {"/coupon/daily_code/characters/3", json("AB"), "coupon.daily_code.characters[3]",
       "one letter"},
      {"/coupon/daily_code/characters", json({"A"}), "coupon.daily_code.characters", "10 entries"},
      {"/links/store_page", json("http://tolmking.games/"), "links.store_page", "https://"},
      {"/links/video_channel", json("https://tolmking.games/a b"), "links.video_channel",
       "https://"},
      {"/links/support_mail", json("support"), "links.support_mail", "mail address"},
      {"/links/mail_subject", json("line\nbreak"), "links.mail_subject", "control"},
      {"/links/other_games/3", std::nullopt, "links.other_games", "4 entries"},
      {"/leaderboards/fish_2040m", std::nullopt, "leaderboards.fish_2040m", "missing"},
      {"/ads/video_id", json("video id"), "ads.video_id", "letters"},
      {"/ads/house_video_seconds", json("15"), "ads.house_video_seconds", "a number"},
      {"/ads/house_video_seconds", json(0), "ads.house_video_seconds", "more than 0"},
  };
  for (const Case& c : cases) {
    // Adds the pointer to each failure message, since all cases share the same checks.
    SCOPED_TRACE(c.pointer);
    json changed = shipped;
    const json::json_pointer pointer(c.pointer);
    if (c.value) {
      changed[pointer] = *c.value;
    } else {
      // The json type cannot erase by pointer, so the entry is removed through its parent. For
      // "/tamper_check" the parent is the whole document.
      json& parent = changed[pointer.parent_pointer()];
      if (parent.is_array()) {
        // The last part of the pointer is text, but an array erases by number; a text key would
        // make erase throw.
        parent.erase(static_cast<size_t>(std::stoul(pointer.back())));
      } else {
        parent.erase(pointer.back());
      }
    }
    TempFolder folder;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(folder.File(BuildSettings::kFileName)) << changed.dump(2);
    const BuildSettingsLoad load = BuildSettings::Load(folder.path());
    ASSERT_FALSE(load.ok());
    const std::string& error = load.error;
    // A search backwards from 0 can match only at the start, so the error must begin with the full
    // path of the file.
    EXPECT_EQ(error.rfind(folder.File(BuildSettings::kFileName) + ": ", 0), 0u) << error;
    // The colons on both sides pin the whole name: "tamper_check" alone would also be found in
    // "tamper_check.private_key".
    EXPECT_NE(error.find(std::string(": ") + c.setting + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    // Most cases leave the shipped key in the file, so an error about another setting must not
    // quote it either.
    EXPECT_EQ(error.find(key), std::string::npos) << "the error shows the private key";
  }
}

TEST(BuildSettings, BrokenOrMissingFileIsNamedWithoutShowingItsSecrets) {
  const std::string text = ReadText(ShippedFile());
  const json shipped = json::parse(text);
  const std::string key = shipped["tamper_check"]["private_key"];
  TempFolder folder;
  // Cut inside the private key: the parser would quote what it read last.
  const std::string cut = text.substr(0, text.find(key) + 10);
  // The text ends after 10 characters of the key, inside an open string, so parsing must fail.
  std::ofstream(folder.File(BuildSettings::kFileName)) << cut;
  BuildSettingsLoad load = BuildSettings::Load(folder.path());
  EXPECT_NE(load.error.find("not valid JSON"), std::string::npos) << load.error;
  // Looks for those 10 characters, since the full key is not in the cut file and its absence would
  // prove nothing.
  EXPECT_EQ(load.error.find(key.substr(0, 10)), std::string::npos) << load.error;

  // This folder does not exist, so the file in it cannot be opened.
  load = BuildSettings::Load(folder.File("nowhere"));
  EXPECT_NE(load.error.find("nowhere/build.json: cannot be read"), std::string::npos) << load.error;
}

}  // namespace
}  // namespace tolm
