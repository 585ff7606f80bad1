#pragma once
// The missions with a slot on the mission screen, and the goal check they share with the HUD
// badge. Mission k (1..37) counts the fish caught at depth step 6k, the third step of fish kind
// 2k. Mission 38 (step 228) is counted too but has no slot, so nothing here covers it: a badge
// over 38 missions could stay lit with nothing to claim.
#include <array>
#include <cstdint>
#include <string>

#include "shell/Bilingual.h"

namespace tolm {

class GameVarRecord;

inline constexpr int kMissionSlots = 37;

// Slot names, index k - 1.
extern const std::array<Bilingual, kMissionSlots> kMissionSlotInfo;

// The depth step whose catches mission k counts.
inline constexpr uint64_t MissionDepthStep(int k) { return 6ull * static_cast<uint64_t>(k); }
// The picture of mission k's fish (fish kind 2k): "sfish_N" for the small kinds, else "bfish_N".
std::string MissionFishSprite(int k);

// Mission k (1..38) has an unclaimed goal that its counter has reached.
bool MissionClaimable(const GameVarRecord& state, int k);
// Any of the missions with a slot (1..37) is claimable.
bool AnySlotMissionClaimable(const GameVarRecord& state);

}  // namespace tolm
