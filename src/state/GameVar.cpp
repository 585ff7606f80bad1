/*
 * Works out stats, prices, affordability and display texts from the levels and flags of the game
 * record. The methods here change no field, so a result is current only until a level, flag or
 * currency changes. Coin prices share LevelPrice, the tool prices included, and the Check methods
 * compare them with coin. The Korean money text is built from digit strings, not arithmetic, which
 * lets it go beyond 64 bits.
 */
#include "state/GameVar.h"

#include <algorithm>

namespace tolm {

GameVarRecord GameVar;

namespace {

// Truncation toward zero. Products past 2^64 need levels far beyond every cap; they clamp
// rather than hit the undefined conversion.
uint64_t Trunc(double v) {
  // The test is negated so that NaN, which fails every comparison, also gives 0.
  if (!(v > 0.0)) return 0;
  // The bound is 2^64 itself, which a double holds exactly; UINT64_MAX would be rounded up to it.
  if (v >= 18446744073709551616.0) return UINT64_MAX;
  return static_cast<uint64_t>(v);
}

// Unsigned levels reach float through double, as the rules are written.
float Float32(uint64_t level) {
  return static_cast<float>(static_cast<double>(level));
}

// 1 + 2 + ... + (n - 1) modulo 2^64; the closed form gives exactly the wrapping running sum.
uint64_t T(uint64_t n) {
  // Also keeps n - 1 from wrapping when n is 0.
  if (n < 2) return 0;
  // The even factor is halved before multiplying, because a product that has wrapped can no longer
  // be halved correctly. For 4 this is 2 * 3 = 6, for 5 it is 5 * 2 = 10.
  return (n % 2 == 0) ? (n / 2) * (n - 1) : n * ((n - 1) / 2);
}

// Each level raises the price by factor times the level just left. With factor 100, levels 1, 2
// and 3 cost 1000, 1100 and 1300.
uint64_t LevelPrice(uint64_t factor, uint64_t level) {
  return 1000 + factor * T(level);
}

struct Name {
  const char* korean;
  const char* english;
};

template <size_t N>
std::string NameOf(const Name (&table)[N], uint64_t kind, const std::string& nara) {
  // Kinds count from 1, so kind 1 is row 0. Any nara other than "Korean" selects the English name.
  if (kind < 1 || kind > N) return {};
  const Name& name = table[kind - 1];
  return nara == "Korean" ? name.korean : name.english;
}

// The row order is the kind number. A row inserted in the middle would rename the kinds after it.
constexpr Name kJaksalNames[] = {
    {"콩알", "Bean"},
    {"바늘", "Needle"},
    {"돌맹이", "Stone"},
    {"왕돌맹이", "Big Stone"},
    {"작살", "Harpoon"},
    {"끈작살", "Harpoon+"},
    {"쌍작살", "Double Harpoon"},
    {"독화살", "Poison Arrow"},
    {"고래작살", "Big Harpoon"},
    {"표창작살", "Dagger"},
    {"창작살", "Spear"},
    {"독침작살", "Poisoned Spear"},
    {"검은나비작살", "Black Butterfly"},
    {"어뢰검작살", "Short Sword"},
    {"회전검작살", "Rotating Sword"},
    {"삼지창작살", "Trident"},
    {"번개망치", "Lightning Hammer"},
    {"큰사지창작살", "Monster's Harpoon"},
    {"철퇴작살", "Iron Mace"},
    {"큰닻작살", "Anger's Harpoon"},
};

constexpr Name kO2TankNames[] = {
    {"기본 산소통", "Base Tank"},        {"블루라인 산소통", "BlueLine Tank"},
    {"레인보우 산소통", "Rainbow Tank"}, {"엄지척 산소통", "ThumbUp Tank"},
    {"레드스타 산소통", "RedStar Tank"}, {"최신 로켓산소통", "Rocker Tank"},
};

constexpr Name kSheepNames[] = {
    {"신문지 배", "Newspaper"},
    {"널빤지 배", "Raft"},
    {"종이배", "Paper boat"},
    {"나룻배", "Wooden boat"},
    {"요트", "Yacht"},
    {"고급낚시배", "Ferry boat"},
    {"스페인전함", "Spanish battleship"},
    {"이지스함", "AEGIS"},
    {"대형크즈루", "Cruise ship"},
};

}  // namespace

uint64_t GameVarRecord::get_jaksal_power() const {
  return jaksal_power_level;
}

// The bonuses multiply and the fraction is cut once at the end. Level 3 with GLASS gives 4.5,
// hence 4; with CROWN as well it gives 9, not 8.
uint64_t GameVarRecord::get_jaksal_total_power() const {
  double power = static_cast<double>(jaksal_power_level);
  power *= GLASS ? 1.5 : 1.0;
  power *= TOLM_JAKSAL ? 2.0 : 1.0;
  power *= CROWN ? 2.0 : 1.0;
  return Trunc(power);
}

// The single-precision steps are separate statements so that no compiler fuses them.
float GameVarRecord::get_critical_power_besu() const {
  const float tenth = Float32(cri_p_level) * 0.1f;
  return tenth + 1.0f;
}

// Starts from the total power, already truncated, and truncates again after the LIGHT bonus. Power
// 10 at cri_p_level 5 gives 10 * 1.5 = 15, and with LIGHT 22.5, hence 22.
uint64_t GameVarRecord::get_critical_total_power() const {
  const float p = Float32(get_jaksal_total_power()) * get_critical_power_besu();
  return Trunc(static_cast<double>(p) * (LIGHT ? 1.5 : 1.0));
}

float GameVarRecord::get_critical_rate() const {
  const float tenth = Float32(cri_rate_level) * 0.1f;
  return tenth + 0.9f;
}

uint64_t GameVarRecord::get_jaksal_total_mess() const {
  return Trunc((SHOES ? 1.5 : 1.0) * static_cast<double>(get_jaksal_mess()));
}

uint64_t GameVarRecord::get_jaksal_up() const {
  return jaksal_up_level;
}

uint64_t GameVarRecord::get_jaksal_total_up() const {
  return Trunc((CAP ? 1.5 : 1.0) * static_cast<double>(jaksal_up_level));
}

// Integer division makes the use rise every fourth level: levels 1 to 3 take 1, level 4 takes 2.
uint64_t GameVarRecord::get_wast_jaksal_stuff_per() const {
  return jaksal_power_level / 4 + 1;
}

float GameVarRecord::get_jaksal_cool() const {
  const float step = static_cast<float>(jaksal_cool_level) * 0.03f;
  const float blocked = step + 0.3f;
  const float c = 1.0f - blocked;
  // Level 1 gives about 0.67 s. From level 21 on the result is 0.07, so high levels never bring it
  // to zero or below.
  return c < 0.1f ? 0.07f : c;
}

float GameVarRecord::get_o2() const {
  const float twice = Float32(o2_level) * 2.0f;
  return twice + 25.0f;
}

uint64_t GameVarRecord::get_line() const {
  return line_level * 20 + 80;
}

uint64_t GameVarRecord::get_sheep_capacity() const {
  return sheep_capa_level * 15 + 85;
}

float GameVarRecord::get_giftbox_rate() const {
  const float tenth = static_cast<float>(giftbox_rate_level) * 0.1f;
  return tenth + 2.0f;
}

uint64_t GameVarRecord::getUpgradePrice_1() const {
  return LevelPrice(100, jaksal_power_level);
}
uint64_t GameVarRecord::getUpgradePrice_2() const {
  return LevelPrice(100, jaksal_mess_level);
}
uint64_t GameVarRecord::getUpgradePrice_3() const {
  return LevelPrice(100, jaksal_up_level);
}
uint64_t GameVarRecord::getUpgradePrice_4() const {
  return 10;
}
uint64_t GameVarRecord::getUpgradePrice_5() const {
  return LevelPrice(100, o2_level);
}
uint64_t GameVarRecord::getUpgradePrice_6() const {
  return LevelPrice(150, line_level);
}
uint64_t GameVarRecord::getUpgradePrice_7() const {
  return LevelPrice(1500, cri_rate_level);
}
uint64_t GameVarRecord::getUpgradePrice_8() const {
  return 7;
}
uint64_t GameVarRecord::getUpgradePrice_9() const {
  return LevelPrice(50, sheep_capa_level);
}
uint64_t GameVarRecord::getUpgradePrice_10() const {
  return 7;
}

// Kind p spans upgrade_limit_jaksal levels, so the next kind costs what the upgrade costs at level
// p * 50. For p = 1 that is 1000 + 100 * 1225 = 123500. The tank and the boat follow the same rule
// with their own limits.
uint64_t GameVarRecord::getDoguPrice_1(uint64_t p) const {
  return LevelPrice(100, p * upgrade_limit_jaksal);
}
uint64_t GameVarRecord::getDoguPrice_5(uint64_t p) const {
  return LevelPrice(100, p * upgrade_limit_o2);
}
uint64_t GameVarRecord::getDoguPrice_9(uint64_t p) const {
  return LevelPrice(50, p * upgrade_limit_sheep);
}

bool GameVarRecord::CheckUpgrade_1_Enable() const {
  return coin >= getUpgradePrice_1();
}
bool GameVarRecord::CheckUpgrade_2_Enable() const {
  return coin >= getUpgradePrice_2();
}
bool GameVarRecord::CheckUpgrade_3_Enable() const {
  return coin >= getUpgradePrice_3();
}
bool GameVarRecord::CheckUpgrade_4_Enable() const {
  // The bound repeats getUpgradePrice_4 as a number: more than 9 means at least 10 gems. It has to
  // change with that price, as do the bounds for upgrades 8 and 10.
  return bosuk > 9;
}
bool GameVarRecord::CheckUpgrade_5_Enable() const {
  return coin >= getUpgradePrice_5();
}
bool GameVarRecord::CheckUpgrade_6_Enable() const {
  return coin >= getUpgradePrice_6();
}
bool GameVarRecord::CheckUpgrade_7_Enable() const {
  return coin >= getUpgradePrice_7();
}
bool GameVarRecord::CheckUpgrade_8_Enable() const {
  return bosuk > 6;
}
bool GameVarRecord::CheckUpgrade_9_Enable() const {
  return coin >= getUpgradePrice_9();
}
bool GameVarRecord::CheckUpgrade_10_Enable() const {
  return bosuk > 6;
}

std::string GameVarRecord::GetJaksalName(uint64_t kind) const {
  return NameOf(kJaksalNames, kind, nara);
}
std::string GameVarRecord::GetO2TankName(uint64_t kind) const {
  return NameOf(kO2TankNames, kind, nara);
}
std::string GameVarRecord::GetSheepName(uint64_t kind) const {
  return NameOf(kSheepNames, kind, nara);
}

std::string GameVarRecord::CutFrontZero(std::string_view group) {
  // At most three zeros are removed, so a zero still in front of a four-digit group means it was
  // "0000".
  for (int i = 0; i < 3 && !group.empty() && group.front() == '0'; ++i) group.remove_prefix(1);
  if (!group.empty() && group.front() == '0') return {};
  return std::string(group);
}

std::string GameVarRecord::CheckAllZero(std::string_view text) {
  // An empty group joined to its unit leaves the unit word alone, which is how a zero group is
  // recognised here.
  if (text == "조" || text == "억" || text == "만" || text == "원") return {};
  return std::string(text);
}

std::string GameVarRecord::ToStringKR(std::string_view digits) {
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {};
  }
  // Comparing with 10^4, 10^8, ... is comparing the length of the canonical digit string.
  const size_t zeros = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  const std::string_view s = digits.substr(zeros);
  const size_t len = s.size();
  // Twenty digits fill five groups of four, the last unit word being "경". Each uint64 value fits.
  if (len > 20) return {};

  // Here k counts the digits to the right of the piece. The head has no leading zeros left, so it
  // is not cut.
  auto head = [&](size_t k) { return std::string(s.substr(0, len - k)); };
  auto group = [&](size_t k) { return CutFrontZero(s.substr(len - k, 4)); };
  // A middle group with its unit word, dropped as a whole when the group is 0000.
  auto unit = [&](size_t k, const char* word) { return CheckAllZero(group(k) + word); };

  if (len <= 4) return std::string(s) + "원";
  if (len <= 8) return head(4) + "만" + group(4) + "원";
  // "100000005" has the head "1", a middle group "0000" that vanishes with its unit, and a last
  // group "0005" cut to "5": "1억5원".
  if (len <= 12) return head(8) + "억" + unit(8, "만") + group(4) + "원";
  if (len <= 16) return head(12) + "조" + unit(12, "억") + unit(8, "만") + group(4) + "원";
  return head(16) + "경" + unit(16, "조") + unit(12, "억") + unit(8, "만") + group(4) + "원";
}

std::string GameVarRecord::ToStringKR(uint64_t n) {
  return ToStringKR(std::to_string(n));
}

}  // namespace tolm
