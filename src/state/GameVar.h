#pragma once
// The one game-state record every component reads and writes by name, its rules (stats, prices,
// names), the Korean money notation and the saved game. Single game thread; no locking.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace tolm {

class TamperStore;

inline constexpr int kMissionCount = 38;
inline constexpr int kMissionTiers = 14;
using MissionGoals = std::array<float, kMissionTiers>;
inline constexpr MissionGoals kMissionGoals = {10,  50,  100, 150, 200, 250, 300,
                                               400, 500, 600, 700, 800, 900, 1000};

// Per-mission values indexed by the mission number 1..38, as the saved keys count them.
template <class T>
class ByMission {
 public:
  constexpr ByMission() = default;
  constexpr explicit ByMission(const T& each) { items_.fill(each); }

  // Mission k, 1 <= k <= 38.
  constexpr T& operator[](int k) {
    assert(k >= 1 && k <= kMissionCount);
    return items_[k - 1];
  }
  constexpr const T& operator[](int k) const {
    assert(k >= 1 && k <= kMissionCount);
    return items_[k - 1];
  }
  constexpr void fill(const T& value) { items_.fill(value); }
  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }
  friend constexpr bool operator==(const ByMission&, const ByMission&) = default;

 private:
  std::array<T, kMissionCount> items_{};
};

class GameVarRecord {
 public:
  // Build and display switches (not saved).
  bool debug = false;
  float ver = 1.01f;
  std::string nara = "Korean";
  bool SOUND_OFF = false;
  bool EFFECT_OFF = false;

  // Currencies.
  uint64_t coin = 0;
  int32_t bosuk = 0;

  // Equipment kinds and upgrade levels.
  uint64_t jaksal_level = 1;
  uint64_t jaksal_power_level = 1;
  uint64_t jaksal_mess_level = 1;
  uint64_t jaksal_up_level = 1;
  int32_t jaksal_cool_level = 1;
  uint64_t o2_sort_level = 1;
  uint64_t o2_level = 1;
  uint64_t line_sort_level = 1;
  uint64_t line_level = 1;
  uint64_t sheep_sort = 1;
  uint64_t sheep_capa_level = 1;
  uint64_t cri_rate_level = 1;
  uint64_t cri_p_level = 1;
  int32_t giftbox_rate_level = 1;

  // Heritage items.
  bool GLASS = false;
  bool SHOES = false;
  bool CAP = false;
  bool LIGHT = false;
  bool TOLM_JAKSAL = false;
  bool CROWN = false;

  // Harpoon stock and dive progress. The stock starts full: the capacity rule at level 1.
  uint64_t curr_jaksal_mess = get_jaksal_mess();
  uint64_t deep_level = 1;
  uint64_t target_deep_level = 0;
  uint64_t time_deep_index = 1;
  int32_t current_kill_fish_num = 0;
  uint64_t total_catch_fish_num = 0;
  bool KILL_BOSS = false;
  int32_t total_fish_sort_num = 0;

  // Missions 1..38: kill counters (saved as KILLSU_REWARD_LEVEL_k), tiers reached (saved as
  // mission_k_level) and the goal of each tier (MISSION_k_GOAL, not saved).
  ByMission<int32_t> KILLSU_REWARD_LEVEL{};
  ByMission<int32_t> mission_level{};
  ByMission<MissionGoals> MISSION_GOAL{kMissionGoals};

  // Leaderboard counters.
  int32_t KILLSU_300m_DEEP_LEVEL_15 = 0;
  int32_t KILLSU_1080m_DEEP_LEVEL_54 = 0;
  int32_t KILLSU_2040m_DEEP_LEVEL_102 = 0;
  int32_t KILLSU_3000m_DEEP_LEVEL_150 = 0;
  int32_t KILLSU_4080m_DEEP_LEVEL_204 = 0;

  // Free gems and rewarded advertising.
  int32_t free_bosuk_time = 0;
  bool FREE_BOSUK_COUNING = false;
  int32_t free_gem_num = 10;
  int32_t ads_reward_sort = 1;

  // Flags of the running dive (not saved).
  bool PUNCH_AVAIL = false;
  bool PUNCH_DELAY = false;
  bool TARGETING = false;
  bool UP_ING = false;
  bool charac_up_pos = false;
  bool ZOOM = false;
  bool GOLD_FEVER_TIME = false;
  bool AUTO_ENERGY_FULL_TIME = false;
  bool TIME_DEEP_ING = false;
  bool POWER_2BE = false;
  bool POWER_5BE = false;
  bool POWER_10BE = false;
  bool AUTO_TOUCH_TIME_1M = false;
  bool AUTO_TOUCH_TIME_5M = false;

  // Positions and small values published for other components (not saved).
  float ball_target_x = 0.0f;
  float ball_target_y = 0.0f;
  float fish_pos_y = 0.0f;
  Vec3 coin_ui_pos{};
  Vec3 bosuk_ui_pos{};
  Vec3 sheep_pos{};
  int32_t speed_level = 0;

  // Tuning constants.
  static constexpr uint64_t NORMAL_DEEP_LEVEL = 79;
  static constexpr uint64_t BIG_DEEP_LEVEL = 172;
  static constexpr uint64_t MONSTER_DEEP = 232;
  static constexpr int32_t power_2be_bosuk_use = 10;
  static constexpr int32_t power_5be_bosuk_use = 10;
  static constexpr int32_t power_10be_bosuk_use = 10;
  static constexpr int32_t auto_touch_bosuk_use_1m = 3;
  static constexpr int32_t auto_touch_bosuk_use_10m = 10;
  static constexpr uint64_t upgrade_limit_jaksal = 50;
  static constexpr uint64_t upgrade_limit_o2 = 40;
  static constexpr uint64_t upgrade_limit_sheep = 30;
  static constexpr float time_plus = 2.0f;

  // Stats. Integer results wrap modulo 2^64; products with 1.5 or 2 are taken in double and
  // truncated toward zero.
  uint64_t get_jaksal_power() const;          // jaksal_power_level
  uint64_t get_jaksal_total_power() const;    // power x1.5 goggles, x2 gold trident, x2 crown
  float get_critical_power_besu() const;      // cri_p_level * 0.1 + 1 (single precision)
  uint64_t get_critical_total_power() const;  // total power * critical multiplier, x1.5 lantern
  float get_critical_rate() const;            // percent: cri_rate_level * 0.1 + 0.9
  constexpr uint64_t get_jaksal_mess() const { return jaksal_mess_level * 5 + 95; }
  uint64_t get_jaksal_total_mess() const;      // capacity x1.5 with flippers
  uint64_t get_jaksal_up() const;              // jaksal_up_level
  uint64_t get_jaksal_total_up() const;        // production x1.5 with the cap
  uint64_t get_wast_jaksal_stuff_per() const;  // stock per shot: power level / 4 + 1
  float get_jaksal_cool() const;               // seconds blocked after a kill; 0.07 once below 0.1
  float get_o2() const;                        // tank capacity: o2_level * 2 + 25
  uint64_t get_line() const;                   // rope metres: line_level * 20 + 80
  uint64_t get_sheep_capacity() const;         // boat fish: sheep_capa_level * 15 + 85
  float get_giftbox_rate() const;              // percent: giftbox_rate_level * 0.1 + 2

  // Price of the next level of upgrade N (money, except 4, 8 and 10 in gems).
  uint64_t getUpgradePrice_1() const;
  uint64_t getUpgradePrice_2() const;
  uint64_t getUpgradePrice_3() const;
  uint64_t getUpgradePrice_4() const;
  uint64_t getUpgradePrice_5() const;
  uint64_t getUpgradePrice_6() const;
  uint64_t getUpgradePrice_7() const;
  uint64_t getUpgradePrice_8() const;
  uint64_t getUpgradePrice_9() const;
  uint64_t getUpgradePrice_10() const;

  // Price of the tool kind after kind p: harpoon, oxygen tank, boat.
  uint64_t getDoguPrice_1(uint64_t p) const;
  uint64_t getDoguPrice_5(uint64_t p) const;
  uint64_t getDoguPrice_9(uint64_t p) const;

  // Whether upgrade N is affordable now (coin >= price; gems for 4, 8 and 10).
  bool CheckUpgrade_1_Enable() const;
  bool CheckUpgrade_2_Enable() const;
  bool CheckUpgrade_3_Enable() const;
  bool CheckUpgrade_4_Enable() const;
  bool CheckUpgrade_5_Enable() const;
  bool CheckUpgrade_6_Enable() const;
  bool CheckUpgrade_7_Enable() const;
  bool CheckUpgrade_8_Enable() const;
  bool CheckUpgrade_9_Enable() const;
  bool CheckUpgrade_10_Enable() const;

  // Display names in the language of nara; empty for a kind outside the table.
  std::string GetJaksalName(uint64_t kind) const;
  std::string GetO2TankName(uint64_t kind) const;
  std::string GetSheepName(uint64_t kind) const;

  // Korean money notation ("1억2345만6789원") of a decimal digit string of any length; leading
  // zeros are ignored; empty for anything that is not digits or for amounts from 10^20 on.
  static std::string ToStringKR(std::string_view digits);
  static std::string ToStringKR(uint64_t n);
  // A four-digit group without its leading zeros ("0120" -> "120"); empty for "0000".
  static std::string CutFrontZero(std::string_view group);
  // Empty when text is a unit word alone ("조", "억", "만", "원"), else text unchanged.
  static std::string CheckAllZero(std::string_view text);

  // The saved game goes to the store attached here (the app attaches it once at start; nullptr
  // detaches). The store must outlive its attachment.
  static void AttachStore(TamperStore* store);
  static TamperStore* AttachedStore();
  // Writes the 111 saved fields as one durable transaction: all or nothing. False (and one error
  // line) when no store is attached or the store could not write; the next save tries again.
  bool Save() const;
  // Reads the saved fields; a missing or rejected value keeps the field as it is, a missing or
  // rejected flag reads as false. False (and an error line) when no store is attached or the
  // store cannot be read; the fields then keep their values (flags read as false).
  bool Load();
  // Stores a flag as 1 or 0 under the tamper check, committed on its own.
  static bool setBool(std::string_view key, bool value);
  // Puts every saved field back to its default (the store is not written; quitting is the
  // caller's, so the save on quit writes the reset values).
  void Nothing();
};

// The process-wide record. Not for use from static initialisers of other files.
extern GameVarRecord GameVar;

}  // namespace tolm
