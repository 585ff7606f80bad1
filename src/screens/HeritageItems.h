#pragma once
// The six heritage items as data: flag, tab, price in gems, what unlocks them and their texts.
#include <cstdint>
#include <string>

#include "state/GameVar.h"

namespace tolm {

// What must hold before an item can be bought (always together with the depth limit).
enum class HeritageNeed { PowerLevel, LastHarpoon, Cap };
// What a purchase changes on the diver besides the flag.
enum class HeritageEffect { Worn, TitleHarpoon };

struct HeritageItem {
  const char* key;  // "glass", "shoes", "cap", "light", "tolm_jaksal", "crown"
  const char* op;   // the buy button's operation
  bool GameVarRecord::*flag;
  int tab = 1;
  int32_t price = 0;
  HeritageNeed need = HeritageNeed::PowerLevel;
  uint64_t power_limit = 0;  // harpoon power level (tab 1)
  uint64_t deep_limit = 0;   // depth step
  HeritageEffect effect = HeritageEffect::Worn;
  const char* picture;
  const char* title_ko;
  const char* title_en;
};

inline constexpr int kHeritageItems = 6;
// Item i, 0 <= i < 6, in the screen's order.
const HeritageItem& HeritageItemAt(int i);

// Whether the item's conditions hold now.
bool HeritageConditionMet(const HeritageItem& item);
// The item's "*Conditions" lines.
std::string HeritageConditionText(const HeritageItem& item, bool korean);

}  // namespace tolm
