/*
 * Holds the mission names and decides when a mission can be claimed. The check takes the game
 * state as a parameter and changes nothing, so the mission screen and other callers get the same
 * answer from it.
 */
#include "screens/MissionRules.h"

#include "state/GameVar.h"

namespace tolm {

// Position decides the mission: entry 0 belongs to mission 1, so a new name in the middle would
// shift all later ones.
const std::array<Bilingual, kMissionSlots> kMissionSlotInfo = {{
    {"올챙이(3Lv)", "tadpole(3Lv)"},
    {"빨간조개(3Lv)", "red clam(3Lv)"},
    {"성게(3Lv)", "sea urchin(3Lv)"},
    {"전복(3Lv)", "abalone(3Lv)"},
    {"새우(3Lv)", "shrimp(3Lv)"},
    {"금붕어(3Lv)", "goldfish(3Lv)"},
    {"새끼복어(3Lv)", "little blowfish(3Lv)"},
    {"새끼해마(3Lv)", "little sea horse(3Lv)"},
    {"뱀장어(3Lv)", "eel(3Lv)"},
    {"아기오징어(3Lv)", "little squid(3Lv)"},
    {"아기거북이(3Lv)", "little tuttle(3Lv)"},
    {"갈치(3Lv)", "hairtail(3Lv)"},
    {"가재(3Lv)", "crawfish(3Lv)"},
    {"트로피칼피쉬(3Lv)", "tropical fish(3Lv)"},
    {"돌돔(3Lv)", "rock bream(3Lv)"},
    {"새끼개복치(3Lv)", "little sunfish(3Lv)"},
    {"메기(3Lv)", "catfish(3Lv)"},
    {"쥐치(3Lv)", "filefish(3Lv)"},
    {"감성돔(3Lv)", "black porgy(3Lv)"},
    {"복어(3Lv)", "blowfish(3Lv)"},
    {"황금붕어(3Lv)", "gold carp(3Lv)"},
    {"종어(3Lv)", "big catfish(3Lv)"},
    {"대형방어(3Lv)", "yellow tail(3Lv)"},
    {"가오리(3Lv)", "ray(3Lv)"},
    {"대왕문어(3Lv)", "giant octopus(3Lv)"},
    {"바다거북이(3Lv)", "sea turtle(3Lv)"},
    {"대형해마(3Lv)", "giant sea horse(3Lv)"},
    {"새끼상어(3Lv)", "little shark(3Lv)"},
    {"돌고래(3Lv)", "dolphin(3Lv)"},
    {"벨루가고래(3Lv)", "beluga(3Lv)"},
    {"피라루크(3Lv)", "pirarucu(3Lv)"},
    {"자이언트그루퍼(3Lv)", "giant grouper(3Lv)"},
    {"심해산갈치(3Lv)", "oarfish(3Lv)"},
    {"뱀상어(3Lv)", "tiger shark(3Lv)"},
    {"백상아리(3Lv)", "great white shark(3Lv)"},
    {"긴수염고래(3Lv)", "fin whale(3Lv)"},
    {"대왕고래(3Lv)", "blue whale(3Lv)"},
}};

// Kinds up to 26 use the small set: mission 13 gives "sfish_26", mission 14 gives "bfish_28".
std::string MissionFishSprite(int k) {
  const int kind = 2 * k;
  return (kind <= 26 ? "sfish_" : "bfish_") + std::to_string(kind);
}

bool MissionClaimable(const GameVarRecord& state, int k) {
  if (k < 1 || k > kMissionCount) return false;
  const int32_t level = state.mission_level[k];
  // Must come before the goal lookup: a finished mission's level equals kMissionTiers, one past
  // its last goal.
  if (level < 0 || level >= kMissionTiers) return false;
  // Reaching the goal exactly is enough: a goal of 20 is claimable at a count of 20, not at 19.
  return state.MISSION_GOAL[k][static_cast<size_t>(level)] <=
         static_cast<float>(state.KILLSU_REWARD_LEVEL[k]);
}

bool AnySlotMissionClaimable(const GameVarRecord& state) {
  for (int k = 1; k <= kMissionSlots; ++k)
    if (MissionClaimable(state, k)) return true;
  return false;
}

}  // namespace tolm
