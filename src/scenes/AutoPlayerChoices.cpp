#include "scenes/AutoPlayerChoices.h"

#include <algorithm>
#include <utility>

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
      return NeedStorage() || RopeGateNeeds() != RopeGate::None;
    default:
      return false;
  }
}

// The upgrade row each tool line's kind caps.
constexpr int kLineRow[kDoguLines + 1] = {0, 1, 5, 9};
constexpr int kStorageRow = 9;
constexpr int kRopeRow = 6;
constexpr int kBoatLine = 3;

uint64_t NextToolPrice(const DoguLine& line) {
  return (GameVar.*line.price)(GameVar.*line.kind);
}

}  // namespace

bool UpgradeAffordable(int n) {
  const UpgradeRow& row = UpgradeRowOf(n);
  return row.capped() == 0 && row.affordable();
}

// A rope that reaches a few steps past the best one saves a trip up for every step.
bool NeedRope() {
  return GameVar.get_line() < 20 * (GameVar.deep_level + kRopeSteps);
}

bool NeedStorage() {
  return GameVar.total_catch_fish_num + 40 >= GameVar.get_sheep_capacity();
}

RopeGate RopeGateNeeds() {
  // The rope's only cap is the boat's kind.
  if (!NeedRope() || UpgradeRowOf(kRopeRow).capped() == 0) return RopeGate::None;
  const DoguLine& boat = DoguLineOf(kBoatLine);
  return GameVar.*boat.upgrade_level < boat.limit * GameVar.*boat.kind ? RopeGate::Storage
                                                                       : RopeGate::Boat;
}

bool RopeGateAffordable() {
  switch (RopeGateNeeds()) {
    case RopeGate::Storage:
      return UpgradeAffordable(kStorageRow);
    case RopeGate::Boat:
      return ToolAffordable(kBoatLine);
    default:
      return false;
  }
}

int ChooseUpgrade(const RefusedRows& refused) {
  if (RopeGateNeeds() == RopeGate::Storage && !refused[static_cast<size_t>(kStorageRow)] &&
      UpgradeAffordable(kStorageRow))
    return kStorageRow;
  // The tool screen comes first when it sells what lifts a wanted upgrade's cap.
  if (ToolWanted()) return 0;
  int best = 0;
  uint64_t best_price = 0;
  for (int n = 1; n <= kUpgradeRows; ++n) {
    if (refused[static_cast<size_t>(n)] || !UpgradeAffordable(n) || !WorthHaving(n)) continue;
    const UpgradeRow& row = UpgradeRowOf(n);
    // Gem rows compete on their own: any one worth having goes first.
    const uint64_t price = row.currency == Currency::Gems ? 0 : row.price();
    if (!best || price < best_price) {
      best = n;
      best_price = price;
    }
  }
  return best;
}

bool ToolAffordable(int n) {
  const DoguLine& line = DoguLineOf(n);
  const uint64_t kind = GameVar.*line.kind;
  return kind < line.last_kind && GameVar.*line.upgrade_level >= line.limit * kind &&
         GameVar.coin >= NextToolPrice(line);
}

int ChooseTool() {
  if (RopeGateNeeds() == RopeGate::Boat && ToolAffordable(kBoatLine)) return kBoatLine;
  // Lines whose upgrade is wanted now first, then the cheapest.
  int best = 0;
  std::pair<bool, uint64_t> best_rank;
  for (int n = 1; n <= kDoguLines; ++n) {
    if (!ToolAffordable(n)) continue;
    const std::pair<bool, uint64_t> rank{!WorthHaving(kLineRow[n]), NextToolPrice(DoguLineOf(n))};
    if (!best || rank < best_rank) {
      best = n;
      best_rank = rank;
    }
  }
  return best;
}

bool ToolWanted() {
  const int n = ChooseTool();
  return n != 0 && WorthHaving(kLineRow[n]);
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
