// The time mode: every sixth new step and the boss step must be cleared before a countdown ends.
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/FishManager.h"

namespace tolm {

namespace {
constexpr const char* kCountdown = "timer_start";
constexpr float kTick = 0.01f;
constexpr const char* kSeconds = "초";  // the same in both languages
}  // namespace

void FishManager::StartTimeModeIfDue() {
  uint64_t s = GameVar.target_deep_level;
  bool boss = s >= GameVar.MONSTER_DEEP;
  // The boss step is due by its depth alone, whatever time_deep_index says, until KILL_BOSS is
  // set.
  bool due = s == TIMER_DEEP_BESU * GameVar.time_deep_index || boss;
  if (!due || (boss && GameVar.KILL_BOSS)) return;
  if (timer_txt && timer_txt->gameObject().parent())
    timer_txt->gameObject().parent()->SetActive(true);
  if (SoundManager* sound = SoundManager::GetInstance(scene())) sound->PlayBGM("timer_bgm");
  if (bgm) bgm->SetEnabled(false);
  // A countdown already running keeps its remaining time; only the panel and the music are set
  // again.
  if (IsInvoking(kCountdown)) return;
  if (aTouchManager) aTouchManager->AlertSuccess(1);
  GameVar.TIME_DEEP_ING = true;
  time = boss ? time_boss : time_base;
  FVectorTime.x = 1;
  if (energy_t_time) energy_t_time->transform().localScale = FVectorTime;
  if (timer_txt) timer_txt->text = FormatFixed1(time) + kSeconds;
  InvokeRepeating(
      kCountdown, [this] { timer_start(); }, 0.1f, kTick);
}

// Time and bar shrink by the same share, so both run out together: with 20 seconds in full, each
// tick takes 0.01 from the time and 0.0005 from the bar.
void FishManager::timer_start() {
  bool boss = GameVar.target_deep_level >= GameVar.MONSTER_DEEP;
  time -= kTick;
  FVectorTime.x -= kTick / (boss ? time_boss : time_base);
  WriteCountdown();
  if (time < 0) FailTimeDeep();
}

void FishManager::WriteCountdown() {
  if (energy_t_time) energy_t_time->transform().localScale = FVectorTime;
  if (timer_txt) timer_txt->text = FormatFixed2(time) + kSeconds;
}

// Adds the bonus but never goes beyond the full time: with time_base 20, 18 seconds left and a
// bonus of 5, the sum of 23 is cut to 20 and the bar to 1.
void FishManager::plus_time() {
  if (aTouchManager) aTouchManager->AlertNoSound(1);
  time += GameVar.time_plus;
  FVectorTime.x += GameVar.time_plus / time_base;
  WriteCountdown();
  if (time > time_base) {
    time = time_base;
    FVectorTime.x = 1;
    WriteCountdown();
  }
}

// Undoes what StartTimeModeIfDue set up: flag, countdown, panel and music. Success, failure and a
// plain end share it.
void FishManager::EndTimeMode() {
  GameVar.TIME_DEEP_ING = false;
  CancelInvoke(kCountdown);
  if (timer_txt && timer_txt->gameObject().parent())
    timer_txt->gameObject().parent()->SetActive(false);
  if (bgm) bgm->SetEnabled(true);
  if (SoundManager* sound = SoundManager::GetInstance(scene())) sound->StopBGM();
}

void FishManager::SuccessTimeDeep() {
  EndTimeMode();
}

void FishManager::EndTimeDeep() {
  EndTimeMode();
}

// The mode ends before the rise begins, so the flag and countdown are already off on the way up.
// time_deep_index stays as it is, which makes the same step due again on the next try.
void FishManager::FailTimeDeep() {
  if (aTouchManager) aTouchManager->Alert(8);
  EndTimeMode();
  if (aBGManager) aBGManager->GoUpSea("auto");
}

}  // namespace tolm
