#pragma once
// The three tool lines of the tool screen as data: the kind field each sells, the upgrade level
// that must reach kind x limit first, the pictures, names and texts.
#include <cstdint>
#include <string>

#include "state/GameVar.h"

namespace tolm {

enum class ToolKind { Harpoon, Tank, Boat };

struct DoguLine {
  int n = 0;  // 1 harpoon, 2 oxygen tank, 3 boat
  ToolKind tool = ToolKind::Harpoon;
  uint64_t GameVarRecord::*kind;           // jaksal_level, o2_sort_level, sheep_sort
  uint64_t GameVarRecord::*upgrade_level;  // the upgrade that must reach kind x limit
  uint64_t limit = 0;                      // upgrade_limit_jaksal / _o2 / _sheep
  uint64_t last_kind = 0;                  // the line is complete from this kind on
  const char* picture;                     // "jak_", "airtong_", "sheep_" (+ kind + "_sprite")
  std::string (GameVarRecord::*name)(uint64_t) const;
  uint64_t (GameVarRecord::*price)(uint64_t) const;  // price of the kind after the given one
  const char* label_ko;
  const char* label_en;
  const char* condition_ko;  // + N + " 이상되야 구매가능"
  const char* condition_en;  // + N + " or higher"
  const char* complete_ko;
  const char* complete_en;
};

inline constexpr int kDoguLines = 3;
// Line n, 1 <= n <= 3.
const DoguLine& DoguLineOf(int n);

// The extra-rod line of the boat line: what the next boat brings (current kind 1-8).
std::string ExtraRodText(uint64_t boat_kind, bool korean);

}  // namespace tolm
