// Stages and spawning: the spawners of the three zones, passing small fish, the crazy-time rate
// and the per-step counters.
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "state/GameVar.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

// These names are also the keys by which RunningSpawner and RestartSpawner find and cancel the
// repeating calls.
constexpr const char* kSmall = "start_level";
constexpr const char* kNormal = "start_normal_level";
constexpr const char* kBig = "start_big_level";
constexpr const char* kPassing = "start_ex";
constexpr float kFirstCall = 0.1f;
constexpr float kFeverPeriod = 0.05f;
constexpr float kSmallX = -76;
// During AUTO_ENERGY_FULL_TIME these replace the cap of the table, for example 50 in place of 10
// in the small zone.
constexpr int32_t kCapSmallFever = 50, kCapNormalFever = 30, kCapBigFever = 10;

uint64_t Step() {
  return GameVar.target_deep_level;
}

}  // namespace

// Starts one counted spawner, chosen by zone, and the passing fish where the zone has them.
void FishManager::StartFish() {
  uint64_t s = Step();
  current_fish_num = 0;
  // A second spawner beside the first would double the spawn rate. Leaving here also skips the
  // health text and the time mode check.
  if (RunningSpawner()) return;
  if (s < GameVar.NORMAL_DEEP_LEVEL) {
    InvokeRepeating(
        kSmall, [this] { start_level(); }, kFirstCall, gap_time_small);
  } else if (s < GameVar.BIG_DEEP_LEVEL) {
    InvokeRepeating(
        kNormal, [this] { start_normal_level(); }, kFirstCall, gap_time_normal);
    InvokeRepeating(
        kPassing, [this] { start_ex(); }, 3, 5);
  } else {
    InvokeRepeating(
        kBig, [this] { start_big_level(); }, kFirstCall, gap_time_big);
    // At the boss step no small fish pass by.
    if (s < GameVar.MONSTER_DEEP)
      InvokeRepeating(
          kPassing, [this] { start_ex(); }, 3, 5);
  }
  if (energy_txt) energy_txt->text = "0/" + std::to_string(StageTables::Get().Health(s));
  StartTimeModeIfDue();
}

void FishManager::StopFish() {
  FishEnergyInit();
  // Given no name, unlike in RestartSpawner, which cancels the counted spawner alone and lets the
  // passing fish go on.
  CancelInvoke();
  if (achar_img) achar_img->StopTargeting();
}

void FishManager::SetNextStepInit() {
  uint64_t s = Step();
  // A step above deep_level was cleared before, so it shows no catch count and keeps the stored
  // one untouched.
  if (s < GameVar.deep_level) {
    if (kill_num_txt) kill_num_txt->text.clear();
    return;
  }
  current_fish_num = 0;
  // A time-mode step always starts from zero catches, also after a failed try.
  if (s == TIMER_DEEP_BESU * GameVar.time_deep_index) GameVar.current_kill_fish_num = 0;
  WriteCatchText();
}

void FishManager::SetGoUpInit() {
  current_fish_num = 0;
}

// Returns null when no counted spawner runs. The passing fish are left out because they have no
// part in the cap or the fever rate.
const char* FishManager::RunningSpawner() const {
  for (const char* name : {kSmall, kNormal, kBig})
    if (IsInvoking(name)) return name;
  return nullptr;
}

// Changes only the timing of the spawner already running; with none running it does nothing, so a
// fever cannot bring fish to a stopped stage.
void FishManager::RestartSpawner(float first, float period) {
  const char* name = RunningSpawner();
  if (!name) return;
  // Without this the old schedule would go on beside the new one.
  CancelInvoke(name);
  // Copied into a string so that the tests below compare text and not pointers.
  std::string n = name;
  if (n == kSmall)
    InvokeRepeating(
        kSmall, [this] { start_level(); }, first, period);
  else if (n == kNormal)
    InvokeRepeating(
        kNormal, [this] { start_normal_level(); }, first, period);
  else
    InvokeRepeating(
        kBig, [this] { start_big_level(); }, first, period);
}

void FishManager::StartTopFever() {
  RestartSpawner(kFirstCall, kFeverPeriod);
}

// Returns to the normal gap of the zone after a pause of one second.
void FishManager::StopTopFever() {
  const char* name = RunningSpawner();
  if (!name) return;
  std::string n = name;
  float period = n == kSmall ? gap_time_small : n == kNormal ? gap_time_normal : gap_time_big;
  RestartSpawner(1, period);
}

float FishManager::DiverHeight() const {
  return aCharac ? aCharac->MePos_Y() : 0.0f;
}

float FishManager::BottomHeight() const {
  return fish_pos_bottom_t ? fish_pos_bottom_t->position().y : 0.0f;
}

// Small fish enter at a fixed x, at a height drawn between 100 below the diver and 25 above the
// bottom marker.
void FishManager::start_level() {
  uint64_t s = Step();
  int32_t cap = GameVar.AUTO_ENERGY_FULL_TIME ? kCapSmallFever : StageTables::Get().Cap(s);
  SpawnCounted(cap, kSmallX, DiverHeight() - 100, BottomHeight() + 25, -549, -500);
}

void FishManager::start_normal_level() {
  uint64_t s = Step();
  int32_t cap = GameVar.AUTO_ENERGY_FULL_TIME ? kCapNormalFever : StageTables::Get().Cap(s);
  SpawnCounted(cap, get_x_pos_for_fish(), DiverHeight() - 150, BottomHeight() + 25, 6.01f, 11);
}

void FishManager::start_big_level() {
  uint64_t s = Step();
  int32_t cap = GameVar.AUTO_ENERGY_FULL_TIME ? kCapBigFever : StageTables::Get().Cap(s);
  // The boss passes the same height as both limits, so it appears exactly at its marker. Steps
  // from 226 up to the boss use a range 350 below the diver and the bottom marker, and the
  // remaining big steps stay between those two.
  if (s >= GameVar.MONSTER_DEEP) {
    if (GameVar.KILL_BOSS) return;
    float y = boss_pos_bottom_t ? boss_pos_bottom_t->position().y : 0.0f;
    SpawnCounted(cap, get_x_pos_for_fish(), y, y, 6.01f, 11);
  } else if (s >= 226) {
    SpawnCounted(cap, get_x_pos_for_fish(), DiverHeight() - 350, BottomHeight() - 350, 6.01f, 11);
  } else {
    SpawnCounted(cap, get_x_pos_for_fish(), DiverHeight() - 180, BottomHeight() + 25, 6.01f, 11);
  }
}

// At the cap it simply returns, and the repeating call tries again one period later. The count
// goes up here and comes down in HitFish, so a kill makes room for the next fish.
void FishManager::SpawnCounted(int32_t cap, float x, float y_low, float y_high, float z_low,
                               float z_high) {
  if (current_fish_num >= cap) return;
  current_fish_num += 1;
  Random& random = scene().random();
  float y = random.Float(y_low, y_high);
  float z = random.Float(z_low, z_high);
  fish_pos = {x, y, z};
  // Three steps share one number: steps 1 to 3 give 1 and steps 4 to 6 give 2.
  temp_deep = (Step() + 2) / 3;
  if (Step() >= GameVar.MONSTER_DEEP) temp_deep = 78;
  Fish_Pref = MakeFish(FishTemplateForStep(Step()), fish_pos);
}

// Passing fish leave current_fish_num alone, so they neither need a free place nor take one from
// the counted fish.
void FishManager::start_ex() {
  Random& random = scene().random();
  int32_t n = random.Int(1, 25);
  float y = random.Float(DiverHeight() - 100, BottomHeight() + 25);
  MakeFish("sfish_" + std::to_string(n), {kSmallX, y, 6});
}

GameObject* FishManager::MakeFish(const std::string& path, Vec3 at) {
  // FishTemplateForStep gives an empty path at the surface and past the boss, where no fish is
  // made.
  if (path.empty()) return nullptr;
  return scene().Instantiate(path, at);
}

}  // namespace tolm
