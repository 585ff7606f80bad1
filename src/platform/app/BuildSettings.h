#pragma once
// Values every build ships with (assets/config/build.json), checked once at start.
#include <array>
#include <string>

#include "platform/store/TamperStore.h"

namespace tolm {

// One piece of the text "yyyyMMdd": `length` (1 or 2) characters from position `at`.
struct DailyCodePiece {
  int at = 0;
  int length = 1;
};

struct DailyCodeTable {
  std::array<std::array<DailyCodePiece, 2>, 4> pieces{};  // each pair is summed
  std::array<char, 10> characters{};                      // the character for digit 0..9
};

struct BuildLinks {
  std::string store_page;
  std::string developer_page;
  std::string video_channel;
  std::string support_mail;
  std::string mail_subject;
  std::array<std::string, 4> other_games;
};

// The leaderboards in the ranking screen's row order.
enum LeaderboardRow { kBestDepth, kFish300m, kFish1080m, kFish2040m, kFish3000m, kFish4080m };

struct AdIds {
  std::string game_id;
  std::string banner_id;
  std::string video_id;
  float house_video_seconds = 0.0f;
};

struct BuildSettingsLoad;

struct BuildSettings {
  static constexpr const char* kFileName = "build.json";

  TamperKeys tamper;
  std::string coupon_word;  // four capital letters
  DailyCodeTable daily_code;
  BuildLinks links;
  std::array<std::string, 6> leaderboard_ids;  // indexed by LeaderboardRow
  AdIds ads;

  // Reads and checks folder/build.json. Never throws: a fault gives an error text naming the
  // file and the setting (missing, wrong type, wrong length or characters); secrets never appear.
  static BuildSettingsLoad Load(const std::string& folder);
  // assets/config of the source tree: TOLM_SOURCE_DIR from the environment, else the build's.
  static std::string SourceFolder();
};

struct BuildSettingsLoad {
  BuildSettings settings;
  std::string error;  // empty when the settings are good
  bool ok() const { return error.empty(); }
};

}  // namespace tolm
