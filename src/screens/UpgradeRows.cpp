/*
 * Describes each upgrade as a row of plain texts and small functions, so that one screen routine
 * can sell them all. The functions capture nothing and read or raise the global game record at the
 * moment they are called, so the table itself holds no state and its answers follow each purchase.
 * A purchase asks capped() first, then compares the price, then calls raise(); the text functions
 * are called afterwards to show the new level. A cap function returns the alert number to show, or
 * 0 to let the purchase go on.
 */
#include "screens/UpgradeRows.h"

#include <array>
#include <cassert>

#include "state/Format.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

using std::to_string;
// Returns a reference, so the raise functions below change the real record; with a copy the new
// level would be lost.
GameVarRecord& G() {
  return GameVar;
}

// Both texts are built before one is chosen, so building them must have no side effects.
std::string Pick(bool korean, std::string ko, std::string en) {
  return korean ? ko : en;
}

// Row 6: the rope needs a bigger boat at 49, 99 and 149 (boat kinds 3, 5 and 7).
int RopeCap() {
  // The tests go from the shortest rope up, and the first that fits names the alert. At level 99,
  // boat kind 2 gives 26, kind 4 gives 27 and kind 5 gives 0. From kind 7 on, none of them
  // refuses.
  const auto& g = G();
  if (g.line_level >= 49 && g.sheep_sort <= 2) return 26;
  if (g.line_level >= 99 && g.sheep_sort <= 4) return 27;
  if (g.line_level >= 149 && g.sheep_sort <= 6) return 28;
  return 0;
}

int HarpoonPowerCap() {
  // The order decides which alert is seen when several limits hold at once: the absolute maximum,
  // then the harpoon's own level, then consumption.
  const auto& g = G();
  if (g.jaksal_power_level >= 1000000) return 23;
  // Each harpoon level allows another upgrade_limit_jaksal power levels: harpoon level 3 refuses
  // once the power level reaches three times that limit. From harpoon level 20 this test no longer
  // applies.
  if (g.jaksal_level < 20 &&
      g.jaksal_power_level >= g.jaksal_level * GameVarRecord::upgrade_limit_jaksal)
    return 13;
  // Consumption is compared before the level rises: the last level may reach the capacity.
  if (g.get_wast_jaksal_stuff_per() >= g.get_jaksal_total_mess()) return 24;
  // For example, a consumption of 9 against a capacity of 10 passes, even if the purchase brings
  // it to 10; at 10 the next one is refused.
  return 0;
}

// UpgradeRowOf finds a row by position, so row n must stay at index n - 1. Fixed caps compare the
// level before it is raised: row 4 refuses from 21, so the last purchase goes from 20 to 21. Row 7
// refuses from 41, rows 8 and 10 from 40. Rows 2 and 3 return 0 and are held back only by their
// price.
const std::array<UpgradeRow, kUpgradeRows> kRows = {{
    {1, Currency::Money, true, HudRefresh::None, "jaksal_lv_txt", "jaksal_wast_txt",
     "jaksal_power_txt", "jaksal_power_price_txt", "icon_harpoon", "작살파워 Lv.",
     "Harpoon power Lv.", [] { return G().jaksal_power_level; }, [] { ++G().jaksal_power_level; },
     [] { return G().getUpgradePrice_1(); }, [] { return G().CheckUpgrade_1_Enable(); },
     HarpoonPowerCap,
     [](bool ko) {
       // Unlike the other rows, this explanation carries a live number, the same consumption that
       // HarpoonPowerCap compares, so it has to be rewritten after a purchase.
       const std::string n = to_string(G().get_wast_jaksal_stuff_per());
       return Pick(ko, "작살소모:" + n + "개", "Harpoon consumption:" + n);
     },
     [](bool ko) {
       const std::string n = to_string(G().get_jaksal_power());
       return Pick(ko, "파워:" + n, "power:" + n);
     }},
    {2, Currency::Money, true, HudRefresh::Stock, "jaksal_mess_lv_txt", "jaksal_mess_explain_txt",
     "jaksal_mess_txt", "jaksal_mess_price_txt", "icon_harpoon", "작살용량 Lv.",
     "Harpoon capacity Lv.", [] { return G().jaksal_mess_level; }, [] { ++G().jaksal_mess_level; },
     [] { return G().getUpgradePrice_2(); }, [] { return G().CheckUpgrade_2_Enable(); },
     [] { return 0; },
     [](bool ko) {
       return Pick(ko, "작살을 보관할수 있는 최대양",
                   "Maximum amount of harpoons that can be stored");
     },
     [](bool ko) {
       // This line shows get_jaksal_mess(), while HarpoonPowerCap compares with
       // get_jaksal_total_mess(); keep the two apart when changing either.
       const std::string n = to_string(G().get_jaksal_mess());
       return Pick(ko, "용량:" + n + "개", "Capacity:" + n);
     }},
    {3, Currency::Money, true, HudRefresh::None, "jaksal_up_lv_txt", "jaksal_up_explain_txt",
     "jaksal_up_txt", "jaksal_up_price_txt", "icon_refresh", "작살생산력 Lv.",
     "Harpoon productivity Lv.", [] { return G().jaksal_up_level; }, [] { ++G().jaksal_up_level; },
     [] { return G().getUpgradePrice_3(); }, [] { return G().CheckUpgrade_3_Enable(); },
     [] { return 0; },
     [](bool ko) {
       return Pick(ko, "초당 자동으로 생산되는 작살의 양",
                   "Amount of harpoons produced automatically per second");
     },
     [](bool ko) {
       // Korean adds a counting unit and English shows the bare number: 12 becomes "12개" or "12".
       const std::string n = to_string(G().get_jaksal_up());
       return Pick(ko, n + "개", n);
     }},
    {4, Currency::Gems, false, HudRefresh::None, "jaksal_cooltime_lv_txt",
     "jaksal_cooltime_explain_txt", "jaksal_cooltime_txt", "jaksal_cooltime_price_txt",
     "icon_gold_fever", "작살딜레이 Lv.", "Harpoon Delay Lv.",
     [] { return static_cast<uint64_t>(G().jaksal_cool_level); }, [] { ++G().jaksal_cool_level; },
     [] { return G().getUpgradePrice_4(); }, [] { return G().CheckUpgrade_4_Enable(); },
     [] { return G().jaksal_cool_level >= 21 ? 14 : 0; },
     [](bool ko) {
       return Pick(ko, "물고기를 잡으면 잠깐 딜레이가 걸린다",
                   "There is a short delay when you catch a fish");
     },
     [](bool ko) {
       // Goes through FormatGeneral because to_string writes a floating-point 0.5 as 0.500000.
       const std::string n = FormatGeneral(G().get_jaksal_cool());
       return Pick(ko, n + "초", n + "sec");
     }},
    {5, Currency::Money, true, HudRefresh::Oxygen, "o2_lv_txt", "o2_explain_txt", "o2_txt",
     "o2_price_txt", "icon_o2", "산소통용량 Lv.", "Oxygen tank capacity Lv.",
     [] { return G().o2_level; }, [] { ++G().o2_level; }, [] { return G().getUpgradePrice_5(); },
     [] { return G().CheckUpgrade_5_Enable(); },
     [] {
       const auto& g = G();
       // The limit grows with the tank: at o2_sort_level 2, purchases stop once o2_level reaches
       // twice upgrade_limit_o2, and a higher o2_sort_level opens the next stretch. Above 5 this
       // cap no longer applies.
       return g.o2_sort_level <= 5 &&
                      g.o2_level >= g.o2_sort_level * GameVarRecord::upgrade_limit_o2
                  ? 15
                  : 0;
     },
     [](bool ko) {
       return Pick(ko, "강화할수록 물속에 오래 머물수 있다",
                   "The more upgrade, the longer you can stay in water");
     },
     [](bool ko) {
       const std::string n = FormatGeneral(G().get_o2());
       return Pick(ko, "용량:" + n + "cc", "Capacity:" + n + "cc");
     }},
    {6, Currency::Money, true, HudRefresh::None, "line_lv_txt", "line_explain_txt", "line_txt",
     "line_price_txt", "icon_dive", "잠수끈길이 Lv.", "Diving Rope Length Lv.",
     [] { return G().line_level; }, [] { ++G().line_level; },
     [] { return G().getUpgradePrice_6(); }, [] { return G().CheckUpgrade_6_Enable(); }, RopeCap,
     [](bool ko) {
       return Pick(ko, "길수록 더 깊은 수심으로 갈수 있다",
                   "The longer Rope,the deeper you can go");
     },
     [](bool ko) {
       // The length comes from get_line(), whereas RopeCap tests the raw line_level; the metres
       // shown here are not what the cap compares.
       const std::string n = to_string(G().get_line());
       return Pick(ko, "길이:" + n + "m", "Length:" + n + "m");
     }},
    {7, Currency::Money, true, HudRefresh::None, "cri_rate_lv_txt", "cri_rate_explain_txt",
     "cri_rate_txt", "cri_rate_price_txt", "icon_upgrade", "치명타확률 Lv.", "Critical Chance Lv.",
     [] { return G().cri_rate_level; }, [] { ++G().cri_rate_level; },
     [] { return G().getUpgradePrice_7(); }, [] { return G().CheckUpgrade_7_Enable(); },
     [] { return G().cri_rate_level >= 41 ? 14 : 0; },
     [](bool ko) {
       return Pick(ko, "치명타 데미지가 들어갈 확률", "Chance to inflict critical damage");
     },
     [](bool) { return FormatGeneral(G().get_critical_rate()) + "%"; }},
    {8, Currency::Gems, false, HudRefresh::None, "cri_p_lv_txt", "cri_p_explain_txt", "cri_p_txt",
     "cri_p_price_txt", "icon_gold_fever", "치명타파워 Lv.", "Critical power Lv.",
     [] { return G().cri_p_level; }, [] { ++G().cri_p_level; },
     [] { return G().getUpgradePrice_8(); }, [] { return G().CheckUpgrade_8_Enable(); },
     [] { return G().cri_p_level >= 40 ? 14 : 0; },
     [](bool ko) { return Pick(ko, "치명타 데미지 파워", "Critical Damage Power"); },
     [](bool ko) {
       // Shown as a multiplier of harpoon power: a value of 2.5 would read "Harpoon power x2.5" in
       // English.
       const std::string n = FormatGeneral(G().get_critical_power_besu());
       return Pick(ko, "현재: 작살파워x" + n + "배", "Harpoon power x" + n);
     }},
    {9, Currency::Money, true, HudRefresh::Storage, "sheep_lv_txt", "sheep_explain_txt",
     "sheep_txt", "sheep_price_txt", "icon_boat", "배 적재용량 Lv.", "Sheep storage capacity Lv.",
     [] { return G().sheep_capa_level; }, [] { ++G().sheep_capa_level; },
     [] { return G().getUpgradePrice_9(); }, [] { return G().CheckUpgrade_9_Enable(); },
     [] {
       const auto& g = G();
       // Same scheme as the oxygen row, tied to the boat: kind 3 refuses from three times
       // upgrade_limit_sheep, and from kind 9 on there is no cap.
       return g.sheep_sort <= 8 &&
                      g.sheep_capa_level >= g.sheep_sort * GameVarRecord::upgrade_limit_sheep
                  ? 19
                  : 0;
     },
     [](bool ko) {
       return Pick(ko, "포획한물고기를 적재할수있는 용량", "Capacity to load caught fish");
     },
     [](bool ko) {
       const std::string n = to_string(G().get_sheep_capacity());
       return Pick(ko, "용량: " + n + "마리", "Capacity: " + n);
     }},
    {10, Currency::Gems, false, HudRefresh::None, "giftbox_lv_txt", "giftbox_explain_txt",
     "giftbox_txt", "giftbox_price_txt", "gift_box", "보물상자 출현확률 Lv.",
     "GiftBox Appear Chance Lv.", [] { return static_cast<uint64_t>(G().giftbox_rate_level); },
     [] { ++G().giftbox_rate_level; }, [] { return G().getUpgradePrice_10(); },
     [] { return G().CheckUpgrade_10_Enable(); },
     [] { return G().giftbox_rate_level >= 40 ? 14 : 0; },
     [](bool ko) {
       // The text is fixed; the chance itself stands in the value line, which is the same in both
       // languages, as in row 7.
       return Pick(ko, "보석과 돈이들어있는 보물상자", "GiftBox with Gems and money");
     },
     [](bool) { return FormatGeneral(G().get_giftbox_rate()) + "%"; }},
}};

}  // namespace

// The reference points into a static table and stays valid for the whole program. The assert
// vanishes when NDEBUG is defined, so callers must keep n within 1 to 10 themselves.
const UpgradeRow& UpgradeRowOf(int n) {
  assert(n >= 1 && n <= kUpgradeRows);
  return kRows[static_cast<size_t>(n - 1)];
}

}  // namespace tolm
