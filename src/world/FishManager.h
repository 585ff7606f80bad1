#pragma once
// The fish side of the dive world: per-step stage tables, the spawners of the three zones,
// passing small fish, the crazy-time spawn rate, the time mode, and hit resolution with every
// reward formula. Stages and spawning, the time mode and hits live in their own source files.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "world/FishTables.h"

namespace tolm {

class AudioSource;
class BGManager;
class GameObject;
class SpriteAnimator;
class Text;
class TouchManager;
class Transform;
class char_img;
class charac;

class FishManager : public Component {
 public:
  FishManager();

  TouchManager* aTouchManager = nullptr;
  charac* aCharac = nullptr;
  BGManager* aBGManager = nullptr;
  char_img* achar_img = nullptr;

  // scene
  Transform* fish_pos_bottom_t = nullptr;
  Transform* boss_pos_bottom_t = nullptr;
  Transform* giftbox_high_t = nullptr;
  SpriteAnimator* effect_animator = nullptr;  // impact effect, clip "bag_attack_effect"
  GameObject* energy_t = nullptr;             // health bar of the targeted fish
  Text* energy_txt = nullptr;
  Transform* coin_ui_t = nullptr;
  Transform* bosuk_ui_t = nullptr;
  Text* kill_num_txt = nullptr;
  std::string aMovingText = "Prefabs/aMovingText";  // floating-text template
  Text* timer_txt = nullptr;                        // its parent is the countdown panel
  GameObject* energy_t_time = nullptr;              // time-mode bar
  AudioSource* bgm = nullptr;  // scene: the play scene's music; switched off during the time mode

  // per-step tables, indexed by GameVar.target_deep_level
  const std::vector<int32_t>& level_fish_num = StageTables::Get().fish_num;
  const std::vector<std::string>& level_fish_name = StageTables::Get().name_kr;
  const std::vector<std::string>& s_level_fish_name = StageTables::Get().name_en;
  const std::vector<uint64_t>& level_fish_energy = StageTables::Get().fish_energy;
  const std::vector<int32_t>& level_fish_kill_num = StageTables::Get().kill_num;

  // state
  Vec3 fish_pos;
  Vec3 FVector{0, 0.5f, 1};
  Vec3 FVectorTime{1, 0.5f, 1};
  uint64_t TIMER_DEEP_BESU = 6;
  int32_t current_fish_num = 0;
  Vec3 temp_pos_uptext;
  ObjectRef aMovingText_Pref;
  ObjectRef Fish_Pref;
  float giftbox_high_y = 0;
  float gap_time_small = 0.1f, gap_time_normal = 0.1f, gap_time_big = 0.1f;
  float time = 0;
  float time_base = 25;
  float time_boss = 50;
  uint64_t temp_deep = 1;
  Vec3 pos, effect_pos;
  uint64_t reward = 0;
  float x_fish_pos = 0;
  RoutineId current_delay = 0;  // the shot delay that started last

  void Start() override;  // finds the others; reads the scene positions 0.5 s later

  // ---- stages and spawning ----
  // Starts the spawners of the step and, at a time-mode step, the countdown.
  void StartFish();
  // Resets the health bar, cancels every spawner and the countdown, stops the diver's targeting.
  void StopFish();
  // Resets the counters and the catch text for the new target step.
  void SetNextStepInit();
  // Forgets the counted fish when going up.
  void SetGoUpInit();
  // Crazy time: the running spawner calls every 0.05 s.
  void StartTopFever();
  // Crazy time over: the running spawner returns to its zone's interval.
  void StopTopFever();
  // Whether the catch goal of the step is met; shows the goal message when not.
  bool isConditionNextLevel();
  // "Target: ..." / "대상어: ..." for the step.
  std::string GetFishTargetName() const;
  // The goal of the step, or "Clear" above the best step.
  std::string GetTargetLimitInfo() const;
  // Health bar and text back to zero.
  void FishEnergyInit();
  // Spawn x of normal and big fish at the step (kept in x_fish_pos).
  float get_x_pos_for_fish();
  // A counted fish got away: it no longer counts.
  void FishRunaway();
  // The targeted fish got away: it no longer counts and targeting ends.
  void TargetFishRunaway();

  // ---- time mode ----
  // The goal was met in time: the countdown ends, the music returns.
  void SuccessTimeDeep();
  // Going up during the time mode: the countdown ends, the music returns.
  void EndTimeDeep();
  // The countdown ran out: alert 8, the time mode ends and the dive is over.
  void FailTimeDeep();
  // A counted catch below the goal adds time_plus seconds, at most up to time_base.
  void plus_time();

  // ---- hits and rewards ----
  // Pays and resolves one hit: `pos` is the fish's head, `energy` its damage after this hit,
  // `fish` the fish itself (null when unknown).
  void HitFish(Vec3 pos, uint64_t power, uint64_t energy, Vec3 arrow_pos,
               GameObject* fish = nullptr);
  // Money per hit at the current step (also kept in `reward`).
  uint64_t GetReward_AttackFish();
  // Money per kill at the current step.
  uint64_t GetReward_KillFish();
  // Money for a fish caught by a float.
  uint64_t GetReward_JJiKillFish();
  // Money in a gift box at the current step.
  uint64_t GetReward_Coin_GiftGox();
  // Gems in a gift box: 2.
  int32_t GetReward_Bosuk_GiftGox();
  // Pays a float catch.
  void JJiKillFish();
  // Damage text of a normal hit (red) and of a critical hit (yellow) above `pos`.
  void ShowUpText(Vec3 pos, uint64_t damage);
  void ShowUpTextCri(Vec3 pos, uint64_t damage);
  // Kill money beside the spawn point of the fish made last.
  void ShowUpText_kill_fish();
  // Counts the kill for the mission of a step 6k.
  void isCheckMissionFish();

 private:
  Routine StartRoutine();
  float DiverHeight() const;
  float BottomHeight() const;
  void StartTimeModeIfDue();
  void start_level();
  void start_normal_level();
  void start_big_level();
  void start_ex();
  void timer_start();
  void SpawnCounted(int32_t cap, float x, float y_low, float y_high, float z_low, float z_high);
  GameObject* MakeFish(const std::string& path, Vec3 at);
  const char* RunningSpawner() const;
  void RestartSpawner(float first, float period);
  void EndTimeMode();
  void WriteCountdown();
  void WriteCatchText();
  void ApplyEnergyBar();
  void CountCatch(uint64_t step);
  void DropGiftBox(uint64_t step);
  void SendToBoat(GameObject* fish);
  Routine ShotDelay();
  GameObject* MakeUpText(Vec3 at, const char* colour, const std::string& text);

  uint64_t delays_started_ = 0;  // tells the current shot delay from earlier ones
};

}  // namespace tolm
