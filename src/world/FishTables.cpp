/*
 * Builds one read-only set of per-step data and answers lookups by step number. On first use the
 * constructor fills equally long vectors from the health array, the species list and the range
 * rules of CapOf and GoalOf, then overwrites a few names. Template names, spawn positions and
 * money factors are not stored but worked out on each call, the last two by scanning runs sorted
 * by their first step. Step 0 is the surface, steps 1 to 231 share a species in threes, and 232 is
 * the boss.
 */
#include "world/FishTables.h"

#include <array>

namespace tolm {

namespace {

// Health of one fish by step, 0 to 232; ten to a row.
// clang-format off
constexpr std::array<uint64_t, 233> kHealth = {
    0,     5,     10,    15,    20,    25,    50,    55,    60,    65,
    70,    75,    150,   160,   200,   250,   300,   350,   500,   550,
    600,   650,   700,   800,   1000,  1100,  1250,  1400,  1500,  1700,
    2000,  2050,  2100,  2150,  2200,  2300,  2500,  2550,  2600,  2700,
    2800,  2950,  3200,  3250,  3300,  3350,  3400,  3500,  3700,  3750,
    3800,  3850,  3900,  4000,  4200,  4300,  4400,  4500,  4600,  4700,
    5000,  5050,  5100,  5150,  5250,  5300,  5500,  5600,  5700,  5800,
    5900,  6000,  6200,  6250,  6300,  6400,  6500,  6600,  6800,  6850,
    6900,  7000,  7100,  7250,  7500,  7600,  7700,  7850,  8000,  8200,
    8500,  8550,  8600,  8650,  8700,  8750,  9000,  9020,  9030,  9050,
    9070,  9100,  9300,  9320,  9340,  9350,  9370,  9400,  9600,  9620,
    9640,  9660,  9680,  9690,  9800,  9820,  9840,  9860,  9880,  9900,
    10000, 10010, 10020, 10030, 10050, 10070, 10300, 10320, 10340, 10360,
    10380, 10400, 10800, 10820, 10840, 10860, 10880, 10900, 11300, 11320,
    11350, 11380, 11400, 11500, 12000, 12020, 12040, 12060, 12080, 12100,
    12500, 12520, 12540, 12560, 12580, 12600, 12800, 12820, 12840, 12860,
    12880, 12900, 13200, 13220, 13250, 13280, 13300, 13350, 13800, 13820,
    13840, 13860, 13860, 13900, 14300, 14320, 14340, 14360, 14380, 14400,
    15000, 15020, 15040, 15060, 15080, 15100, 16000, 16200, 16400, 16600,
    16800, 17000, 20000, 20200, 20400, 20600, 20800, 21000, 22000, 22200,
    22400, 22600, 22800, 23000, 24000, 24200, 24400, 24600, 24800, 25000,
    26000, 26200, 26400, 26600, 26800, 27000, 28000, 28200, 28400, 28600,
    28800, 29000, 30000, 31000, 32000, 34000, 35000, 37000, 40000, 42000,
    44000, 50000, 1000000,
};
// clang-format on

struct Species {
  // Names carry no level; the constructor appends (1Lv) to (3Lv).
  const char* kr;
  const char* en;
};

// Species k (1-77) is the target of steps 3k-2, 3k-1 and 3k.
constexpr std::array<Species, 77> kSpecies = {{
    {"갯강구", "sea slater"},
    {"올챙이", "tadpole"},
    {"분홍조개", "pink clam"},
    {"빨간조개", "red clam"},
    {"소라", "conch"},
    {"성게", "sea urchin"},
    {"불가사리", "starfish"},
    {"전복", "abalone"},
    {"미꾸라지", "loach"},
    {"새우", "shrimp"},
    {"송사리", "minnow"},
    {"금붕어", "goldfish"},
    {"새끼가재", "little crayfish"},
    {"새끼복어", "little blowfish"},
    {"화난복어", "angry blowfish"},
    {"새끼해마", "little sea horse"},
    {"게", "crab"},
    {"뱀장어", "eel"},
    {"아기해파리", "little jellyfish"},
    {"아기오징어", "little squid"},
    {"아기문어", "little octopus"},
    {"아기거북이", "little tuttle"},
    {"팽귄", "penguin"},
    {"갈치", "hairtail"},
    {"우파루파", "Uparupa"},
    {"가재", "crawfish"},
    {"블루피쉬", "bluefish"},
    {"트로피칼피쉬", "tropical fish"},
    {"옐로피쉬", "yellofish"},
    {"돌돔", "rock bream"},
    {"볼락", "rock fish"},
    {"새끼개복치", "little sunfish"},
    {"광어", "flatfish"},
    {"메기", "catfish"},
    {"고등어", "mackerel"},
    {"쥐치", "filefish"},
    {"우럭", "black Rockfish"},
    {"감성돔", "black porgy"},
    {"벵에돔", "opal eye"},
    {"복어", "blowfish"},
    {"붕어", "carp"},
    {"황금붕어", "gold carp"},
    {"참돔", "red sea-bream"},
    {"종어", "big catfish"},
    {"대형잉어", "big carp"},
    {"대형방어", "yellow tail"},
    {"대형참치", "tuna"},
    {"가오리", "ray"},
    {"대왕오징어", "giant squid"},
    {"대왕문어", "giant octopus"},
    {"대왕갑오징어", "giant cuttlefish"},
    {"바다거북이", "sea turtle"},
    {"대형해파리", "giant jellyfish"},
    {"대형해마", "giant sea horse"},
    {"새끼돌고래", "little dolphin"},
    {"새끼상어", "little shark"},
    {"청새치", "spearfish"},
    {"돌고래", "dolphin"},
    {"일각고래", "narwhal"},
    {"벨루가고래", "beluga"},
    {"범고래", "killer whale"},
    {"피라루크", "pirarucu"},
    {"상어", "shark"},
    {"자이언트그루퍼", "giant grouper"},
    {"돗돔", "Stereolepis ischinagi"},
    {"심해산갈치", "oarfish"},
    {"개복치", "ocean sunfish"},
    {"뱀상어", "tiger shark"},
    {"돌묵상어", "basking shark"},
    {"백상아리", "great white shark"},
    {"고래상어", "whale shark"},
    {"긴수염고래", "fin whale"},
    {"향유고래", "sperm whale"},
    {"대왕고래", "blue whale"},
    {"심해어", "a deep-sea fish"},
    {"메갈로돈", "megalodon"},
    {"네시", "Nessie"},
}};

// One past the 77 species of three steps each: 77 * 3 + 1 = 232.
constexpr uint64_t kBossStep = 232;

// The limits are tested in rising order, so each line covers only the steps the earlier ones left:
// 222 gives 3, 223 gives 5, 226 gives 2. A cap of 0, at the surface or past the boss, lets
// SpawnCounted make nothing.
int32_t CapOf(uint64_t s) {
  if (s == 0 || s > kBossStep) return 0;
  if (s <= 111) return 10;
  if (s <= 204) return 5;
  if (s <= 222) return 3;
  if (s <= 225) return 5;
  if (s <= 231) return 2;
  return 1;
}

// Each sixth step up to 228 asks for 15 catches: step 6 needs 15 and step 7 needs 10. The boss
// needs a single one. Steps past the boss fall through to 10, even 234, which is divisible by 6.
int32_t GoalOf(uint64_t s) {
  if (s == 0) return 0;
  if (s == kBossStep) return 1;
  if (s % 6 == 0 && s <= 228) return 15;
  return 10;
}

// Spawn x by the first step of each run of steps.
struct XRun {
  uint64_t first;
  // Holds until the first step of the next entry, so runs may differ in length: 124 to 129 share
  // -159.
  float x;
};
// Must stay sorted by first step, because SpawnXForStep keeps the last entry that matches. The
// first entry also marks where previous stops being used.
constexpr XRun kSpawnX[] = {
    {79, -88},    {85, -72},   {88, -107},  {91, -108},  {94, -100},  {97, -126},   {100, -139},
    {103, -133},  {106, -151}, {109, -149}, {112, -147}, {115, -152}, {118, -153},  {121, -161},
    {124, -159},  {130, -186}, {133, -171}, {136, -198}, {139, -220}, {142, -215},  {145, -254},
    {148, -169},  {151, -195}, {154, -220}, {157, -108}, {160, -117}, {163, -194},  {166, -205},
    {169, -283},  {172, -277}, {175, -323}, {178, -219}, {181, -284}, {184, -312},  {187, -287},
    {190, -266},  {193, -296}, {196, -377}, {199, -204}, {202, -360}, {205, -372},  {208, -410},
    {211, -511},  {214, -539}, {217, -513}, {220, -600}, {223, -284}, {226, -1124}, {229, -1419},
    {232, -1206},
};

// A factor that holds from the first step of its band to the next band.
struct Band {
  uint64_t first;
  uint64_t factor;
};
// Keeps the factor of the last band whose first step is not above the given step, so bands must be
// in rising order. In the kill bands step 24 gives 100 and step 25 gives 700. The last band has no
// upper end. N is deduced from the array, so a new band needs no other change.
template <size_t N>
uint64_t FactorOf(const Band (&bands)[N], uint64_t step) {
  uint64_t factor = bands[0].factor;
  for (const Band& b : bands)
    if (step >= b.first) factor = b.factor;
  return factor;
}

// Bands ten steps wide, rising by 40 from step 20 on. Step 95 falls in the band from 90, so power
// level 5 earns 5 * 340 = 1700 per hit.
constexpr Band kHitBands[] = {
    {0, 1},     {10, 30},   {20, 60},   {30, 100},  {40, 140},  {50, 180},  {60, 220},  {70, 260},
    {80, 300},  {90, 340},  {100, 380}, {110, 420}, {120, 460}, {130, 500}, {140, 540}, {150, 580},
    {160, 620}, {170, 660}, {180, 700}, {190, 740}, {200, 780}, {210, 820},
};
// Multiplied by the step as well, so pay rises inside a band and jumps at its edge: 49 * 700 =
// 34300, then 50 * 1200 = 60000.
constexpr Band kKillBands[] = {
    {0, 100},    {25, 700},   {50, 1200},   {75, 1800},   {100, 2500},
    {125, 3800}, {150, 6800}, {175, 10000}, {200, 20000},
};
// Starts its bands at the same steps as the kill table; a box at step 60 is worth 60 * 1000 =
// 60000.
constexpr Band kGiftBands[] = {
    {0, 500},     {25, 750},    {50, 1000},   {75, 2500},    {100, 5000},
    {125, 12500}, {150, 25000}, {175, 50000}, {200, 100000},
};

// The name lookups return references, so the empty answer needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

// The local static is built once, on the first call, and the language makes that first call
// thread-safe. Callers share the same const object.
const StageTables& StageTables::Get() {
  static const StageTables tables;
  return tables;
}

// Sizes all vectors to kEntries first, so entries not written below stay 0 or empty.
StageTables::StageTables()
    : fish_num(kEntries),
      name_kr(kEntries),
      name_en(kEntries),
      fish_energy(kEntries),
      kill_num(kEntries) {
  static const char* const kLevels[] = {"(1Lv)", "(2Lv)", "(3Lv)"};
  for (uint64_t s = 0; s < kEntries; ++s) {
    fish_num[s] = CapOf(s);
    kill_num[s] = GoalOf(s);
    // The health array ends at step 232. Later steps get 0, which HitFish takes as nothing to pay.
    fish_energy[s] = s < kHealth.size() ? kHealth[s] : 0;
    if (s >= 1 && s < kBossStep) {
      // Shifting by one makes steps 1 to 3 fall on species 0 with levels 1 to 3. Step 38 gives 37
      // / 3 = 12 and 37 % 3 = 1, the thirteenth species at level 2; step 231 gives the last one,
      // 76, at level 3.
      const Species& species = kSpecies[(s - 1) / 3];
      const char* level = kLevels[(s - 1) % 3];
      name_kr[s] = std::string(species.kr) + level;
      name_en[s] = std::string(species.en) + level;
    } else if (s > kBossStep) {
      // Numbering goes on from the steps: 233 becomes 11 and 246 becomes 24.
      name_kr[s] = "심해괴물_" + std::to_string(s - 222);
      name_en[s] = "monster_" + std::to_string(s - 222);
    }
  }
  // The little crayfish grows up halfway through its steps.
  name_kr[38] = "가재(2Lv)";
  name_kr[39] = "가재(3Lv)";
  // The loop leaves the boss entry empty, since one branch stops below 232 and the other starts
  // above it.
  name_kr[kBossStep] = "고지라";
  name_en[kBossStep] = "Gozira";
}

// The surface has an empty entry of its own; steps past the table get the shared empty text.
const std::string& StageTables::NameKr(uint64_t step) const {
  return step < name_kr.size() ? name_kr[step] : kEmpty;
}

const std::string& StageTables::NameEn(uint64_t step) const {
  return step < name_en.size() ? name_en[step] : kEmpty;
}

// Adding 2 before dividing rounds up: step 78 gives 80 / 3 = 26 and sfish_26, step 79 gives 81 / 3
// = 27 and bfish_27. The prefix matters beyond the lookup, as Fish_Level_1 tells small fish by it.
std::string FishTemplateForStep(uint64_t step) {
  if (step == 0 || step > kBossStep) return {};
  if (step == kBossStep) return "bfish_78";
  uint64_t n = (step + 2) / 3;
  return (step < 79 ? "sfish_" : "bfish_") + std::to_string(n);
}

// Step 90 passes the entries from 79, 85 and 88 and ends with -107. Steps beyond 232 keep the x of
// the boss.
float SpawnXForStep(uint64_t step, float previous) {
  if (step < kSpawnX[0].first) return previous;
  float x = previous;
  for (const XRun& run : kSpawnX)
    if (step >= run.first) x = run.x;
  return x;
}

uint64_t HitMoneyFactor(uint64_t step) {
  return FactorOf(kHitBands, step);
}
uint64_t KillMoneyFactor(uint64_t step) {
  return FactorOf(kKillBands, step);
}
uint64_t GiftBoxMoneyFactor(uint64_t step) {
  return FactorOf(kGiftBands, step);
}

}  // namespace tolm
