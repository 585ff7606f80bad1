/*
 * Holds what differs between the harpoon, tank and boat lines as pointers to GameVarRecord
 * members, so the same code can read, price and raise the kind of whichever line it is given.
 * Texts come in Korean and English pairs, and the condition texts stop where the caller appends
 * the level.
 */
#include "screens/DoguLines.h"

#include <array>
#include <cassert>

namespace tolm {

namespace {

// Rows are found by position, so their order must follow n. The number after the limit is the kind
// that completes the line, 20 for harpoons.
const std::array<DoguLine, kDoguLines> kLines = {{
    {1, ToolKind::Harpoon, &GameVarRecord::jaksal_level, &GameVarRecord::jaksal_power_level,
     GameVarRecord::upgrade_limit_jaksal, 20, "jak_", &GameVarRecord::GetJaksalName,
     &GameVarRecord::getDoguPrice_1, "작살", "Harpoon", "작살파워 Lv.",
     "Condition: Harpoon power Lv ", "모든 작살을 구매하셨습니다",
     "You have purchased all harpoons"},
    {2, ToolKind::Tank, &GameVarRecord::o2_sort_level, &GameVarRecord::o2_level,
     GameVarRecord::upgrade_limit_o2, 6, "airtong_", &GameVarRecord::GetO2TankName,
     &GameVarRecord::getDoguPrice_5, "산소통", "O2 tank", "산소통 Lv.",
     "Condition: Oxygen tank capacity Lv.", "모든 산소통을 구매하셨습니다",
     "You have purchased all Oxygen Tank"},
    {3, ToolKind::Boat, &GameVarRecord::sheep_sort, &GameVarRecord::sheep_capa_level,
     GameVarRecord::upgrade_limit_sheep, 9, "sheep_", &GameVarRecord::GetSheepName,
     &GameVarRecord::getDoguPrice_9, "배", "Sheep", "배 적재용량 Lv.",
     "Condition: Sheep storage capacity Lv.", "모든 배를 구매하셨습니다",
     "You have purchased all sheep"},
}};

}  // namespace

const DoguLine& DoguLineOf(int n) {
  assert(n >= 1 && n <= kDoguLines);
  return kLines[static_cast<size_t>(n - 1)];
}

// The argument is the boat owned now, but the text describes the one after it: 4 announces no rod
// for boat 5, while 5 announces one for boat 6.
std::string ExtraRodText(uint64_t boat_kind, bool korean) {
  const std::string next = GameVar.GetSheepName(boat_kind + 1);
  // The ferry (6) brings one rod, the boats from the battleship (7) on two.
  if (boat_kind <= 4) return next + (korean ? ": 보조낚시대 없음" : ": No extra fishing rod");
  if (boat_kind == 5) return next + (korean ? ": 보조낚시대 1개 제공" : ": extra fishing rod 1");
  return next + (korean ? ": 보조낚시대 2개 제공" : ": extra fishing rod 2");
}

}  // namespace tolm
