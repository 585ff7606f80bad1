// Hit resolution and rewards: what a harpoon hit pays, what a kill pays and counts, the shot
// delay after a kill, float catches and the floating texts.
#include "platform/core/Scene.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/FishManager.h"
#include "world/Fish_Level_1.h"
#include "world/Language.h"

namespace tolm {

namespace {

constexpr const char* kCoinTemplate = "prefabs/quarvel/coin";
constexpr const char* kGiftBoxTemplate = "prefabs/quarvel/gift_box";
constexpr float kTextZ = -900;
constexpr float kEffectZ = -960;

uint64_t Step() {
  return GameVar.target_deep_level;
}

void Refresh(TouchManager* touch) {
  if (touch) touch->SetJewha();
}

}  // namespace

// Pays for the hit first and goes on to the kill part only when energy, the damage this fish has
// taken so far, reaches the health of the step. With health 50 and hits of 20 the totals are 20,
// 40 and 60: three hit rewards, and on the third also the kill reward, the catch count and the
// shot delay.
void FishManager::HitFish(Vec3 head, uint64_t power, uint64_t energy, Vec3 arrow_pos,
                          GameObject* fish) {
  uint64_t s = Step();
  uint64_t health = StageTables::Get().Health(s);
  // A fish still sinking away when the diver reaches the surface: nothing is paid or counted there.
  if (health == 0) return;
  // Kept in the member because DropGiftBox later drops its box at this same point.
  pos = {head.x, head.y, kTextZ};
  if (GameVar.jaksal_level > 4 && effect_animator) {
    effect_pos = {arrow_pos.x, arrow_pos.y, kEffectZ};
    effect_animator->transform().SetPosition(effect_pos);
    effect_animator->Play("bag_attack_effect");
  }
  if (GameVar.GOLD_FEVER_TIME) scene().Instantiate(kCoinTemplate, pos);
  GameVar.coin += GetReward_AttackFish();
  Refresh(aTouchManager);
  // The casts matter: as integers 20 / 50 would be 0, while the bar has to grow by 0.4.
  FVector.x += static_cast<float>(power) / static_cast<float>(health);
  // A total equal to the health kills. Fish_Level_1::Hit uses the same limit for its killed mark,
  // so the two tests must change together.
  if (energy < health) {
    if (energy_txt) energy_txt->text = std::to_string(energy) + "/" + std::to_string(health);
    ApplyEnergyBar();
    return;
  }

  GameVar.coin += GetReward_KillFish();
  Refresh(aTouchManager);
  ShowUpText_kill_fish();
  DropGiftBox(s);
  PlaySound(scene(), "kill");
  // This flag keeps start_big_level from spawning another boss and StartTimeModeIfDue from
  // starting the boss countdown again.
  if (s == GameVar.MONSTER_DEEP) GameVar.KILL_BOSS = true;
  CountCatch(s);
  // Frees a place under the spawn cap that SpawnCounted checks, even when the catch itself was not
  // counted because capacity was reached.
  current_fish_num -= 1;
  if (!GameVar.ZOOM && aBGManager) aBGManager->CamHit();
  FishEnergyInit();
  SendToBoat(fish);
  current_delay = StartCoroutine(ShotDelay());
  ApplyEnergyBar();
}

// Draws against the rate times ten: a rate of 5 gives 50, so draws from 1 to 50 drop a box. Steps
// above 225 drop none, whatever the draw.
void FishManager::DropGiftBox(uint64_t s) {
  int32_t c = scene().random().Int(1, 999);
  if (GameVar.get_giftbox_rate() * 10 < static_cast<float>(c)) return;
  if (s < 120) {
    scene().Instantiate(kGiftBoxTemplate, pos);
  } else if (s <= 225) {
    // From step 120 the box no longer starts at the fish but at a random x on one fixed height.
    float x = scene().random().Float(161, 530);
    scene().Instantiate(kGiftBoxTemplate, {x, giftbox_high_y, kTextZ});
  }
}

// At full capacity the catch moves neither the step goal, the countdown nor the counters below,
// though HitFish has already paid for it.
void FishManager::CountCatch(uint64_t s) {
  if (GameVar.total_catch_fish_num >= GameVar.get_sheep_capacity()) {
    if (aTouchManager) aTouchManager->Alert(18);
    return;
  }
  GameVar.total_catch_fish_num += 1;
  // Catches at a step other than deep_level fill the total but do not count toward the goal.
  if (s == GameVar.deep_level) {
    GameVar.current_kill_fish_num += 1;
    WriteCatchText();
    if (GameVar.TIME_DEEP_ING) {
      // With a goal of 15, catches 1 to 14 add time and the 15th ends the mode. SuccessTimeDeep
      // clears TIME_DEEP_ING, so later catches skip this block and time_deep_index rises once per
      // success.
      if (GameVar.current_kill_fish_num < StageTables::Get().Goal(s)) {
        plus_time();
      } else {
        if (aTouchManager) aTouchManager->AlertSuccess(2);
        SuccessTimeDeep();
        GameVar.time_deep_index += 1;
      }
    }
  }
  // The metres in these names are 20 per step: 15 gives 300 and 204 gives 4080.
  switch (s) {
    case 15:
      GameVar.KILLSU_300m_DEEP_LEVEL_15 += 1;
      break;
    case 54:
      GameVar.KILLSU_1080m_DEEP_LEVEL_54 += 1;
      break;
    case 102:
      GameVar.KILLSU_2040m_DEEP_LEVEL_102 += 1;
      break;
    case 150:
      GameVar.KILLSU_3000m_DEEP_LEVEL_150 += 1;
      break;
    case 204:
      GameVar.KILLSU_4080m_DEEP_LEVEL_204 += 1;
      break;
    default:
      break;
  }
  isCheckMissionFish();
  if (aBGManager) aBGManager->CheckSheepCapa();
}

// Each sixth step has its own counter, with indexes from 1 to kMissionCount: step 12 raises entry
// 2, step 13 nothing. Step 0 must be ruled out first, since 0 is divisible by 6 too.
void FishManager::isCheckMissionFish() {
  uint64_t s = Step();
  if (s == 0 || s % 6 != 0) return;
  uint64_t k = s / 6;
  if (k >= 1 && k <= static_cast<uint64_t>(kMissionCount))
    GameVar.KILLSU_REWARD_LEVEL[static_cast<int>(k)] += 1;
}

void FishManager::SendToBoat(GameObject* fish) {
  GameObject* target = achar_img ? achar_img->fish_t.get() : nullptr;
  if (!fish || fish == target) {
    if (achar_img) achar_img->KillTargeting();
    return;
  }
  // A harpoon still in flight killed a fish the diver no longer aims at: that fish goes to the
  // boat by itself and the diver keeps his target.
  if (auto* behaviour = fish->GetComponent<Fish_Level_1>()) behaviour->FlyToBoat();
}

// Kills in quick succession can leave several delays running. The number taken at the start tells
// a delay whether a newer one exists. If delay 1 ends while delay 2 waits, it finds 1 != 2 and
// stops delay 2, whose handle is in current_delay; the newest delay never stops itself.
Routine FishManager::ShotDelay() {
  uint64_t mine = ++delays_started_;
  GameVar.PUNCH_AVAIL = false;
  co_await wait_seconds(GameVar.get_jaksal_cool());
  // Shooting comes back only where it makes sense: at a step, not while travelling or rising.
  bool at_step = !aBGManager || aBGManager->isActiveUpBtn();
  if (!GameVar.UP_ING && at_step) GameVar.PUNCH_AVAIL = true;
  // The earliest delay to end re-enables shooting and ends the current one.
  if (mine != delays_started_) StopCoroutine(current_delay);
}

// Pays by power level and step band, not by damage, so criticals and boosts do not raise it: level
// 3 at step 25 pays 3 * 60 = 180.
uint64_t FishManager::GetReward_AttackFish() {
  reward = GameVar.jaksal_power_level * HitMoneyFactor(Step());
  return reward;
}

// The step counts twice, as multiplier and through its band: step 25 pays 25 * 700 = 17500.
uint64_t FishManager::GetReward_KillFish() {
  reward = Step() * KillMoneyFactor(Step());
  return reward;
}

// Integer division rounds down, so level 7 pays 3 and level 1 pays 0.
uint64_t FishManager::GetReward_JJiKillFish() {
  reward = GameVar.jaksal_power_level / 2;
  return reward;
}

uint64_t FishManager::GetReward_Coin_GiftGox() {
  reward = Step() * GiftBoxMoneyFactor(Step());
  return reward;
}

int32_t FishManager::GetReward_Bosuk_GiftGox() {
  reward = 2;
  return 2;
}

void FishManager::JJiKillFish() {
  GameVar.coin += GetReward_JJiKillFish();
  Refresh(aTouchManager);
  PlaySound(scene(), "jji");
}

// The colour is itself sent as a message name, so it must match, letter for letter, a message the
// text object answers.
GameObject* FishManager::MakeUpText(Vec3 at, const char* colour, const std::string& text) {
  temp_pos_uptext = at;
  GameObject* made = scene().Instantiate(aMovingText, at);
  aMovingText_Pref = made;
  if (!made) return nullptr;
  made->SendMessage(colour);
  made->SendMessage("SetText", text);
  return made;
}

void FishManager::ShowUpText(Vec3 at, uint64_t damage) {
  MakeUpText({at.x, at.y + 30, kTextZ}, "Red", "-" + FormatThousands(damage));
}

void FishManager::ShowUpTextCri(Vec3 at, uint64_t damage) {
  MakeUpText({at.x, at.y + 30, kTextZ}, "Yello", "-" + FormatThousands(damage));
}

// Works the reward out again for display only; HitFish has already added the coins.
void FishManager::ShowUpText_kill_fish() {
  std::string money = std::to_string(GetReward_KillFish());
  MakeUpText({fish_pos.x + 200, fish_pos.y, kTextZ}, "Yello", money + (IsKorean() ? "원" : ""));
}

}  // namespace tolm
