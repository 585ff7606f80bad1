#include "scenes/AutoPlayerChoices.h"

#include <algorithm>

#include "screens/DoguLines.h"
#include "screens/HeritageItems.h"
#include "screens/UpgradeRows.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

// Shots the stock should hold, and shots per second production should refill: the diver throws
// about five harpoons a second, so more production than that is wasted.
constexpr uint64_t kShotsInStock = 30;
constexpr uint64_t kShotsPerSecond = 5;
// Gems kept for the x10 boost of the next time-limited steps.
constexpr int32_t kGemReserve = 20;
constexpr uint64_t kRopeSteps = 4;

bool WorthHaving(int n) {
  const GameVarRecord& g = GameVar;
  const uint64_t cost = g.get_wast_jaksal_stuff_per();
  switch (n) {
    case 1:
      return true;
    case 2:
      return g.get_jaksal_total_mess() < kShotsInStock * cost;
    case 3:
      return g.get_jaksal_total_up() < kShotsPerSecond * cost;
    case 4:
      return static_cast<uint64_t>(std::max(g.bosuk, 0)) >= kGemReserve + g.getUpgradePrice_4() &&
             g.jaksal_cool_level < 21;
    case 5:
      return true;
    case 6:
      return NeedRope();
    case 9:
      // Storage also opens the way to the bigger boat that a longer rope needs.
      return NeedStorage() || (NeedRope() && UpgradeRowOf(6).capped() != 0);
    default:
      return false;
  }
}

}  // namespace

// A rope that reaches a few steps past the best one saves a trip up for every step.
bool NeedRope() {
  return GameVar.get_line() < 20 * (GameVar.deep_level + kRopeSteps);
}

bool NeedStorage() {
  return GameVar.total_catch_fish_num + 40 >= GameVar.get_sheep_capacity();
}

int ChooseUpgrade(const RefusedRows& refused) {
  int best = 0;
  uint64_t best_price = 0;
  for (int n = 1; n <= kUpgradeRows; ++n) {
    const UpgradeRow& row = UpgradeRowOf(n);
    if (refused[static_cast<size_t>(n)] || row.capped() != 0 || !row.affordable() ||
        !WorthHaving(n))
      continue;
    // Gem rows compete on their own: any one worth having goes first.
    const uint64_t price = row.currency == Currency::Gems ? 0 : row.price();
    if (!best || price < best_price) {
      best = n;
      best_price = price;
    }
  }
  return best;
}

int ChooseTool() {
  const GameVarRecord& g = GameVar;
  for (int n = 1; n <= kDoguLines; ++n) {
    const DoguLine& line = DoguLineOf(n);
    const uint64_t kind = g.*line.kind;
    if (kind >= line.last_kind) continue;
    if (g.*line.upgrade_level < line.limit * kind) continue;
    if (g.coin >= (g.*line.price)(kind)) return n;
  }
  return 0;
}

int ChooseHeritage() {
  for (int i = 0; i < kHeritageItems; ++i) {
    const HeritageItem& item = HeritageItemAt(i);
    if (GameVar.*item.flag || !HeritageConditionMet(item)) continue;
    if (GameVar.bosuk >= item.price) return i;
  }
  return -1;
}

bool WantPowerBoost() {
  const GameVarRecord& g = GameVar;
  if (g.POWER_2BE || g.POWER_5BE || g.POWER_10BE) return false;
  const int32_t price = GameVarRecord::power_10be_bosuk_use;
  return g.TIME_DEEP_ING ? g.bosuk >= price : g.bosuk >= price + 2 * kGemReserve;
}

}  // namespace tolm
