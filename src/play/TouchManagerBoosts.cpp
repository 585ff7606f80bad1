// The five timed boosts: power x2, x5, x10 for 30 s and auto-shooting for 60 s or 180 s.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

// How a boost's countdown runs.
enum class Counting {
  WhileShooting,  // counts only while shooting is possible or auto-shooting runs; stops at the end
  Always,         // counts in every state of the dive and is never stopped
  AutoShooting,   // counts while its boost runs; the boost ends after the tick past 0
};

struct Boost {
  const char* timer;
  int32_t price;
  int32_t seconds;
  bool GameVarRecord::*flag;
  Counting counting;
  const char* korean;
  const char* english;
};

// Index n is boost n; 0 is unused.
const Boost kBoosts[6] = {
    {},
    {"timer_1", GameVarRecord::power_2be_bosuk_use, 30, &GameVarRecord::POWER_2BE,
     Counting::WhileShooting, "파워x2", "power\nx2"},
    {"timer_2", GameVarRecord::power_5be_bosuk_use, 30, &GameVarRecord::POWER_5BE,
     Counting::WhileShooting, "파워x5", "power\nx5"},
    {"timer_3", GameVarRecord::power_10be_bosuk_use, 30, &GameVarRecord::POWER_10BE,
     Counting::Always, "파워x10", "power\nx10"},
    {"timer_4", GameVarRecord::auto_touch_bosuk_use_1m, 60, &GameVarRecord::AUTO_TOUCH_TIME_1M,
     Counting::AutoShooting, "오토1분", "auto\n1m"},
    {"timer_5", GameVarRecord::auto_touch_bosuk_use_10m, 180, &GameVarRecord::AUTO_TOUCH_TIME_5M,
     Counting::AutoShooting, "오토3분", "auto\n3m"},
};

bool& Flag(int n) {
  return GameVar.*kBoosts[n].flag;
}
bool AnyPowerBoost() {
  return GameVar.POWER_2BE || GameVar.POWER_5BE || GameVar.POWER_10BE;
}
bool AnyAutoShooting() {
  return GameVar.AUTO_TOUCH_TIME_1M || GameVar.AUTO_TOUCH_TIME_5M;
}

}  // namespace

void TouchManager::SetKorean() {
  for (int n = 1; n <= 5; ++n)
    if (item_txt[n]) item_txt[n]->text = kBoosts[n].korean;
}

void TouchManager::SetEnglish() {
  for (int n = 1; n <= 5; ++n)
    if (item_txt[n]) item_txt[n]->text = kBoosts[n].english;
}

void TouchManager::ShowBoostFace(int n, bool running) {
  if (time_a[n]) time_a[n]->SetActive(!running);
  if (time_b[n]) time_b[n]->SetActive(running);
}

void TouchManager::ShowBoostCount(int n) {
  if (time_txt[n]) time_txt[n]->text = std::to_string(time[n]);
}

// ---- power boosts ----

void TouchManager::BuyPowerBoost(int n) {
  const Boost& boost = kBoosts[n];
  if (AnyPowerBoost()) return;
  if (GameVar.bosuk < boost.price) {
    Alert(4);
    return;
  }
  PlaySound(scene(), "item");
  ShowBoostFace(n, true);
  time[n] = boost.seconds;
  ShowBoostCount(n);
  GameVar.bosuk -= boost.price;
  SetJewha();
  Flag(n) = true;
  if (!IsInvoking(boost.timer))
    InvokeRepeating(
        boost.timer, [this, n] { CountPowerBoost(n); }, 1, 1);
}

void TouchManager::CountPowerBoost(int n) {
  const Boost& boost = kBoosts[n];
  bool counts = boost.counting == Counting::Always || GameVar.PUNCH_AVAIL || AnyAutoShooting();
  if (counts) --time[n];
  ShowBoostCount(n);
  if (time[n] >= 0) return;
  ShowBoostFace(n, false);
  Flag(n) = false;
  // The x10 countdown keeps repeating and re-applies the idle state; a new purchase reuses it.
  if (boost.counting == Counting::WhileShooting) CancelInvoke(boost.timer);
}

void TouchManager::item_1() {
  BuyPowerBoost(1);
}
void TouchManager::item_2() {
  BuyPowerBoost(2);
}
void TouchManager::item_3() {
  BuyPowerBoost(3);
}
void TouchManager::timer_1() {
  CountPowerBoost(1);
}
void TouchManager::timer_2() {
  CountPowerBoost(2);
}
void TouchManager::timer_3() {
  CountPowerBoost(3);
}

// ---- auto-shooting boosts ----

void TouchManager::StartAutoBoost(int n, bool free) {
  const Boost& boost = kBoosts[n];
  if (AnyAutoShooting()) return;
  if (!free) {
    if (GameVar.bosuk < boost.price) {
      Alert(4);
      return;
    }
    GameVar.bosuk -= boost.price;
    SetJewha();
  }
  PlaySound(scene(), "item");
  ShowBoostFace(n, true);
  if (time[n] == 0) time[n] = boost.seconds;  // a paused boost keeps its seconds
  ShowBoostCount(n);
  Flag(n) = true;
  if (!IsInvoking("punch"))
    InvokeRepeating(
        "punch", [this] { punch(); }, 0.11f, 0.2f);
  if (!IsInvoking(boost.timer))
    InvokeRepeating(
        boost.timer, [this, n] { CountAutoBoost(n); }, 1, 1);
}

void TouchManager::CountAutoBoost(int n) {
  --time[n];
  ShowBoostCount(n);
  if (time[n] < 0) EndAutoBoost(n, false);
}

void TouchManager::EndAutoBoost(int n, bool keep_seconds) {
  if (!keep_seconds) time[n] = 0;
  ShowBoostFace(n, false);
  // Both auto-shooting boosts share the one repetition of the shot.
  CancelInvoke("punch");
  CancelInvoke(kBoosts[n].timer);
  Flag(n) = false;
  ONESHOT = false;
}

void TouchManager::item_4(bool free) {
  StartAutoBoost(4, free);
}
void TouchManager::item_5(bool free) {
  StartAutoBoost(5, free);
}
void TouchManager::timer_4() {
  CountAutoBoost(4);
}
void TouchManager::timer_5() {
  CountAutoBoost(5);
}
void TouchManager::force_end_auto_time_1m() {
  EndAutoBoost(4, false);
}
void TouchManager::force_end_auto_time_5m() {
  EndAutoBoost(5, false);
}
void TouchManager::force_pause_auto_time_1m() {
  EndAutoBoost(4, true);
}
void TouchManager::force_pause_auto_time_5m() {
  EndAutoBoost(5, true);
}

}  // namespace tolm
