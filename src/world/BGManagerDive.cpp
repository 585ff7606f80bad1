// The way down: the start of a dive, the descent bands, the metre routines, arrival and Next.
#include "platform/core/Scene.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "shell/ComfortSettings.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/FishManager.h"
#include "world/O2Timer.h"

namespace tolm {

namespace {

// The metre routines down_1 ... down_4: metres and backdrop rise per tick, and the ambient
// spawner that runs with them.
struct MetreRoutine {
  const char* name;
  uint64_t metres;
  float rise;
  const char* spawner;
};
// The index in this table is the routine number that SetDeep(), MetreTick() and Arrive() share.
// Each metres value divides the 20 m of a step, so the count lands exactly on deep_meter; a value
// of 3 would stop at 21 m on step 1.
constexpr MetreRoutine kRoutines[] = {
    {"down_1", 1, 0.6f, nullptr},
    {"down_2", 2, 0.6f, "SpeedUprising_1"},
    {"down_3", 5, 3.0f, "SpeedUprising_1"},
    {"down_4", 10, 4.0f, "SpeedUprising_2"},
};

// Descent bands by target step.
struct DescentBand {
  uint64_t first_step;
  float speed;
  int32_t speed_level;  // -1: unchanged
  int routine;
  float period;
};
// Rows must stay in ascending order of first_step, because BandFor() takes the last one that fits.
// Step 150 lies at 3000 m, which down_4 covers in 300 ticks of 0.015 s, about 4.5 s.
constexpr DescentBand kBands[] = {
    {1, 800, -1, 0, 0.02f},
    {5, 2000, 1, 1, 0.02f},
    {40, 4000, 2, 2, 0.02f},
    {150, 5000, 3, 3, 0.015f},
};

constexpr float kFirstTick = 0.1f;
constexpr float kNextPeriod = 0.05f;  // down_1 when advancing with Next
// Matches the zoom limit in ZoomAfterArrival(): from step 226 on an arrival zooms in instead of
// shaking.
constexpr uint64_t kNoShakeFrom = 226;

// Step 45 passes the rows for 1, 5 and 40 but not the one for 150, so it gets the row for 40. A
// step below 1 falls back to the first row.
const DescentBand& BandFor(uint64_t step) {
  const DescentBand* band = &kBands[0];
  for (const DescentBand& b : kBands)
    if (step >= b.first_step) band = &b;
  return *band;
}

void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void BGManager::SetBestDeepPos() {
  if (phase_ != Phase::Surface || PopupOpen()) return;
  StartDive();
  // The target has to be set before SetDeep(), which derives the depth, speed and band from it.
  GameVar.target_deep_level = GameVar.deep_level;
  SetDeep();
  FinishDiveStart();
}

void BGManager::SetSelectDeepPos(uint64_t step) {
  // Only unlocked steps can be chosen; anything else would skip the goals on the way.
  if (phase_ != Phase::Surface || step < 1 || step > GameVar.deep_level) return;
  StartDive();
  GameVar.target_deep_level = step;
  SetDeep();
  FinishDiveStart();
}

void BGManager::SetStepDeepPos() {
  if (phase_ != Phase::Surface) return;
  StartDive();
  SetStepDeep();
  FinishDiveStart();
}

void BGManager::StartDive() {
  // Leaving Surface first makes the guards of all three dive starters refuse a second start.
  phase_ = Phase::Descending;
  PlaySound(scene(), "enter");
  Show(down_btn, false);
  Show(down_step_by_step_btn, false);
  GameVar.PUNCH_AVAIL = false;
  if (aO2Timer) aO2Timer->StopGage();
}

// The diver leaves the boat: lifted when going deeper than step 1, diving pose, gun shown.
void BGManager::FinishDiveStart() {
  // Reads the target step, so the callers choose it before they come here.
  SetCharUpPos();
  if (aCharac) aCharac->ChangeShape("1");
  if (achar_img) achar_img->ShowJaksal(true);
  if (aCharac) aCharac->MePosFront();
  if (aFishManager) aFishManager->SetNextStepInit();
  // The first metre tick comes 0.1 s after scheduling, so the backdrop has not moved yet.
  // ResetBackdrop() returns it to this position.
  if (mount_t) mount_orizin_pos = mount_t->localPosition;
}

void BGManager::SetDeep() {
  uint64_t target = GameVar.target_deep_level;
  const DescentBand& band = BandFor(target);
  const MetreRoutine& routine = kRoutines[band.routine];
  di = true;
  deep_meter = target * 20;
  // The looping travel sound belongs to routines above 0, the same condition under which Arrive()
  // removes it.
  if (band.routine > 0) PlaySound(scene(), "next", true);
  deep_speed = band.speed;
  if (band.speed_level >= 0) GameVar.speed_level = band.speed_level;
  StartMetreRoutine(band.routine, band.period);
  if (routine.spawner) StartSpawner(routine.spawner, kFirstTick, 0.1f);
  // Steps 1 to 4 keep the base spawner during the descent. Deeper dives run the spawner of their
  // routine instead, until Arrive() starts the base one again.
  if (target >= 5) {
    DestroyBaseUprisingObj();
    CancelInvoke("SpeedUprising_base");
  }
}

void BGManager::SetStepDeep() {
  GameVar.target_deep_level = 1;
  di = true;
  deep_speed = 800;
  deep_meter = 20;
  StartMetreRoutine(0, kBands[0].period);
}

void BGManager::SetCharUpPos() {
  // Lifts once per dive: the flag stays set while advancing with Next, and SetInit() clears it at
  // the surface.
  if (GameVar.target_deep_level > 1 && !GameVar.charac_up_pos) {
    GameVar.charac_up_pos = true;
    if (aCharac) aCharac->UpLift();
  }
}

void BGManager::StartMetreRoutine(int routine, float period) {
  const char* name = kRoutines[routine].name;
  // A second schedule of the same routine would count the metres twice as fast.
  if (IsInvoking(name)) return;
  InvokeRepeating(
      name, [this, routine] { MetreTick(routine); }, kFirstTick, period);
}

void BGManager::MetreTick(int routine) {
  const MetreRoutine& r = kRoutines[routine];
  // The check comes before the count, so arrival falls one tick after the last metre: step 1
  // counts on 20 ticks and arrives on the 21st.
  if (current_meter >= deep_meter) {
    Arrive(routine);
    return;
  }
  current_meter += r.metres;
  DarkCheck();
  WriteDepth(current_meter);
  if (mount_t) mount_t->localPosition.y += r.rise;
}

// Ends every descent, whether from the surface or by Next. The routine number tells which sound,
// spawner and repeating call have to be stopped.
void BGManager::Arrive(int routine) {
  const MetreRoutine& r = kRoutines[routine];
  CamHit();
  if (routine > 0) RemoveNextLoop();
  PlaySound(scene(), "arrive");
  if (aO2Timer) aO2Timer->Wast_O2(GameVar.get_o2());
  if (aFishManager) aFishManager->StartFish();
  StartCoroutine(ZoomAfterArrival());
  if (routine == 0) SpeedOrizinForNextSusim();
  CancelInvoke(r.name);
  if (r.spawner) CancelInvoke(r.spawner);
  GameVar.speed_level = 0;
  StartSpawner("SpeedUprising_base", 1, 1);
  // Opens GoUpSea() and SetNextPos(), which both require AtStep. The metre routine is already
  // cancelled by now, so neither can overlap with a running descent.
  phase_ = Phase::AtStep;
  GameVar.UP_ING = false;
  GameVar.PUNCH_AVAIL = true;
  Show(up_btn, true);
  Show(next_btn, true);
  if (routine == 0) Show(down_step_by_step_btn, false);
  if (aUIManager && aUIManager->isItemBtnOpen()) Show(item_btn, true);
  checkSheepPos();
  if (fish_target_txt && aFishManager) {
    fish_target_txt->text = aFishManager->GetFishTargetName();
    fish_target_txt->gameObject().SetActive(true);
  }
  if (target_limit_txt && aFishManager) {
    target_limit_txt->text = aFishManager->GetTargetLimitInfo();
    target_limit_txt->gameObject().SetActive(true);
  }
  OnJJiStartEvent();
  if (aTouchManager) {
    // At most one of the two resumes: item 5 is considered only when item 4 has no time left.
    if (aTouchManager->get_time_4() > 0)
      aTouchManager->item_4(true);
    else if (aTouchManager->get_time_5() > 0)
      aTouchManager->item_5(true);
  }
}

Routine BGManager::ZoomAfterArrival() {
  co_await wait_seconds(0.5f);
  // Going up within the half second zooms out first; the late zoom must not undo that.
  if (phase_ == Phase::AtStep && GameVar.target_deep_level > 225 && aUIManager)
    aUIManager->zoom_in();
}

void BGManager::CamHit() {
  if (GameVar.target_deep_level >= kNoShakeFrom || !cam_hit) return;
  if (ReducedMotion(scene())) return;  // the player's choice: no shaking picture
  cam_hit->Play("cam_hit");
}

void BGManager::HideStepControls() {
  Show(up_btn, false);
  Show(next_btn, false);
  if (fish_target_txt) fish_target_txt->gameObject().SetActive(false);
  if (target_limit_txt) target_limit_txt->gameObject().SetActive(false);
}

// Goes one step deeper without surfacing. Each early return before the phase change leaves the
// phase at AtStep, so the diver stays at the step and the button can be pressed again.
void BGManager::SetNextPos() {
  if (phase_ != Phase::AtStep || PopupOpen()) return;
  uint64_t target = GameVar.target_deep_level;
  if (target == GameVar.MONSTER_DEEP && GameVar.KILL_BOSS) {
    Show(EndingPop, true);
    return;
  }
  if (GameVar.AUTO_ENERGY_FULL_TIME && aTouchManager) aTouchManager->force_auto_energy();
  // Only the best step asks for the catch goal. The call shows its own message, and it must come
  // before the target changes because it reads target_deep_level.
  if (target == GameVar.deep_level && aFishManager && !aFishManager->isConditionNextLevel()) return;
  // The line must reach the next step: going on from step 10 needs at least 220.
  if (GameVar.get_line() < target * 20 + 20) {
    if (aTouchManager) aTouchManager->Alert(2);
    return;
  }
  phase_ = Phase::Advancing;
  PlaySound(scene(), "next");
  HideStepControls();
  GameVar.PUNCH_AVAIL = false;
  if (aFishManager) aFishManager->StopFish();
  // Below the best step only the target moves. At the best step a new one is unlocked, and its
  // catch count starts at 0.
  if (target < GameVar.deep_level) {
    GameVar.target_deep_level = target + 1;
  } else {
    GameVar.current_kill_fish_num = 0;
    GameVar.deep_level += 1;
    GameVar.target_deep_level = GameVar.deep_level;
  }
  target = GameVar.target_deep_level;
  deep_meter = target * 20;
  if (aO2Timer) aO2Timer->StopGage();
  if (aFishManager) {
    aFishManager->SetNextStepInit();
    aFishManager->StopFish();
  }
  DestroyAllFish();
  DestroyGiftBox();
  // current_meter keeps its value, so down_1 counts just the 20 m in between: 20 ticks of 0.05 s,
  // about one second.
  StartMetreRoutine(0, kNextPeriod);
  if (target <= 4) {
    di = true;
    // The target was raised above, so this branch is the move from step 1 to step 2; it skips
    // SpeedUpForNextSusim().
    if (target <= 2) {
      SetCharUpPos();
      return;
    }
  }
  SpeedUpForNextSusim();
  SetCharUpPos();
}

}  // namespace tolm
