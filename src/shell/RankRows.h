#pragma once
// The six records of the ranking screen, in the order they are shown, reported and requested:
// best depth in metres, then the fish caught at 300, 1080, 2040, 3000 and 4080 m.
#include <array>
#include <cstdint>
#include <string>

#include "platform/app/BuildSettings.h"

namespace tolm {

class GameVarRecord;

inline constexpr int kRankRows = 6;

struct RankRowInfo {
  LeaderboardRow board;
  const char* refresh_op;  // the row's refresh button operation
  const char* korean_prefix;
  const char* english_prefix;
  const char* suffix;  // after the value, in both languages
};

extern const std::array<RankRowInfo, kRankRows> kRankRowInfo;

// The record of row `row` as it is reported: the depth as a signed 32-bit product of
// deep_level and 20, the fish counters as they are.
int64_t RankRecord(const GameVarRecord& state, int row);
// The row's value text in the display language ("depth: 4640m").
std::string RankValueText(const GameVarRecord& state, int row);

}  // namespace tolm
