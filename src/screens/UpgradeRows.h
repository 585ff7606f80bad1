#pragma once
// The ten upgrade rows as data: what each raises, how it is paid, which cap refuses it and what
// its four text lines say. The upgrade screen runs every row through the same steps.
#include <cstdint>
#include <string>

namespace tolm {

enum class Currency { Money, Gems };
// The HUD counter a row's level feeds, refreshed after a purchase.
enum class HudRefresh { None, Stock, Oxygen, Storage };

struct UpgradeRow {
  int n = 0;  // 1..10
  Currency currency = Currency::Money;
  bool auto_run = false;  // offers the automatic x50 / x100 runs (and has their buttons)
  HudRefresh refresh = HudRefresh::None;
  // Scene names of the row's objects: level, explanation, value and price texts.
  const char* lv_txt;
  const char* explain_txt;
  const char* value_txt;
  const char* price_txt;
  const char* icon;  // the row's picture
  const char* label_ko;
  const char* label_en;

  uint64_t (*level)();  // the level field, widened
  void (*raise)();      // adds 1 to the level field
  uint64_t (*price)();  // price of the next level
  bool (*affordable)();
  // The alert of the first cap that refuses the next level, 0 when none does (the currency is
  // checked after it).
  int (*capped)();
  std::string (*explanation)(bool korean);
  std::string (*value)(bool korean);
};

inline constexpr int kUpgradeRows = 10;
// Row n, 1 <= n <= 10.
const UpgradeRow& UpgradeRowOf(int n);

}  // namespace tolm
