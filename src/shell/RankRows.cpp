/*
 * Maps a ranking row to its record and its display text, both driven by kRankRowInfo.
 * RankValueText takes the prefix and suffix from the table and the number from RankRecord, so
 * shown and reported values agree.
 */
#include "shell/RankRows.h"

#include "state/GameVar.h"

namespace tolm {

// RankRecord and RankValueText index this table without a range check, so `row` must be 0 to 5.
const std::array<RankRowInfo, kRankRows> kRankRowInfo = {{
    {kBestDepth, "Refresh_00", "수심: ", "depth: ", "m"},
    {kFish300m, "Refresh_0", "300m 물고기 잡은수: ", "Number of fish caught(300m): ", ""},
    {kFish1080m, "Refresh_1", "1080m 물고기 잡은수: ", "Number of fish caught(1080m): ", ""},
    {kFish2040m, "Refresh_2", "2040m 물고기 잡은수: ", "Number of fish caught(2040m): ", ""},
    {kFish3000m, "Refresh_3", "3000m 물고기 잡은수: ", "Number of fish caught(3000m): ", ""},
    {kFish4080m, "Refresh_4", "4080m 물고기 잡은수: ", "Number of fish caught(4080m): ", ""},
}};

int64_t RankRecord(const GameVarRecord& state, int row) {
  switch (kRankRowInfo[static_cast<size_t>(row)].board) {
    // One step is 20 m, so deep_level 232 gives 4640. At 107374183 the product passes the signed
    // range and comes out as -2147483636.
    case kBestDepth:
      // Wraps like the 32-bit product it is reported as.
      return static_cast<int32_t>(static_cast<uint32_t>(state.deep_level) * 20u);
    case kFish300m:
      return state.KILLSU_300m_DEEP_LEVEL_15;
    case kFish1080m:
      return state.KILLSU_1080m_DEEP_LEVEL_54;
    case kFish2040m:
      return state.KILLSU_2040m_DEEP_LEVEL_102;
    case kFish3000m:
      return state.KILLSU_3000m_DEEP_LEVEL_150;
    case kFish4080m:
      return state.KILLSU_4080m_DEEP_LEVEL_204;
  }
  return 0;
}

// Any nara other than exactly "Korean" gets the English prefix.
std::string RankValueText(const GameVarRecord& state, int row) {
  const RankRowInfo& info = kRankRowInfo[static_cast<size_t>(row)];
  return std::string(state.nara == "Korean" ? info.korean_prefix : info.english_prefix) +
         std::to_string(RankRecord(state, row)) + info.suffix;
}

}  // namespace tolm
