#pragma once
// The fish side of the dive world: per-step stage tables, the spawners of the three zones,
// passing small fish, the crazy-time spawn rate, the time mode, and hit resolution with every
// reward formula.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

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
  GameObject* energy_t = nullptr;              // health bar of the targeted fish
  Text* energy_txt = nullptr;
  Transform* coin_ui_t = nullptr;
  Transform* bosuk_ui_t = nullptr;
  Text* kill_num_txt = nullptr;
  std::string aMovingText = "Prefabs/aMovingText";  // floating-text template
  Text* timer_txt = nullptr;                         // its parent is the countdown panel
  GameObject* energy_t_time = nullptr;               // time-mode bar
  AudioSource* bgm = nullptr;                        // the play scene's music

  // state
  Vec3 fish_pos;
  Vec3 FVector{0, 0.5f, 1};
  Vec3 FVectorTime{1, 0.5f, 1};
  uint64_t TIMER_DEEP_BESU = 6;
  int32_t current_fish_num = 0;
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

  void Start() override;

  // ---- stages and spawning ----
  void StartFish();
  void StopFish();
  void SetNextStepInit();
  void SetGoUpInit();
  void StartTopFever();
  void StopTopFever();
  void SuccessTimeDeep();
  void EndTimeDeep();
  void FailTimeDeep();
  void plus_time();
  bool isConditionNextLevel();
  std::string GetFishTargetName() const;
  std::string GetTargetLimitInfo() const;
  void FishEnergyInit();
  float get_x_pos_for_fish();
  void FishRunaway();
  void TargetFishRunaway();

  // ---- hits and rewards ----
  void HitFish(Vec3 pos, uint64_t power, uint64_t energy, Vec3 arrow_pos);
  uint64_t GetReward_AttackFish();
  uint64_t GetReward_KillFish();
  uint64_t GetReward_JJiKillFish();
  uint64_t GetReward_Coin_GiftGox();
  int32_t GetReward_Bosuk_GiftGox();
  void JJiKillFish();
  void ShowUpText(Vec3 pos, uint64_t damage);
  void ShowUpTextCri(Vec3 pos, uint64_t damage);
  void ShowUpText_kill_fish();
  void isCheckMissionFish();

 private:
  void start_level();
  void start_normal_level();
  void start_big_level();
  void start_ex();
  void timer_start();
};

}  // namespace tolm
