// The way up: ending the dive, the delay before deep ascents, and the arrival at the surface.
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/FishManager.h"
#include "world/Language.h"
#include "world/O2Timer.h"

namespace tolm {

namespace {
void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// Ends the stay at a step and starts the rise, which Surface() concludes. The phase changes right
// after the checks, so a second call returns at once. An open popup holds back only the sort
// "button"; other callers go up regardless.
void BGManager::GoUpSea(const std::string& sort) {
  if (phase_ != Phase::AtStep) return;
  if (sort == "button" && PopupOpen()) return;
  phase_ = Phase::Ascending;
  if (aTouchManager) {
    if (GameVar.AUTO_ENERGY_FULL_TIME) aTouchManager->force_auto_energy();
    if (GameVar.GOLD_FEVER_TIME) aTouchManager->force_end_gold_fever();
    if (GameVar.AUTO_TOUCH_TIME_1M) aTouchManager->force_pause_auto_time_1m();
    if (GameVar.AUTO_TOUCH_TIME_5M) aTouchManager->force_pause_auto_time_5m();
  }
  if (GameVar.TIME_DEEP_ING && aFishManager) aFishManager->EndTimeDeep();
  PlaySound(scene(), "next", true);

  GameVar.PUNCH_AVAIL = false;
  GameVar.TARGETING = false;
  GameVar.UP_ING = true;
  HideStepControls();
  Show(item_btn, false);
  if (mount_t) mount_t->gameObject().SetActive(false);
  ResetBackdrop();

  if (aO2Timer) aO2Timer->StopGage();
  if (aFishManager) {
    // Spawning stops before the fish are destroyed below; otherwise a spawner could add new ones
    // behind the clearing.
    aFishManager->StopFish();
    aFishManager->SetGoUpInit();
  }
  DestroyBaseUprisingObj();
  DestroyFish();
  DestroyGiftBox();
  CancelInvoke("SpeedUprising_base");

  if (aCharac) aCharac->DownLift();
  if (GameVar.ZOOM && aUIManager) aUIManager->zoom_out();
  if (deep_txt) deep_txt->text = ByLanguage("수심 --m", "depth --m");

  // The target step is still valid here, as Surface() is what sets it to 0. Step 3 rises at once
  // at speed 800, step 50 waits 2 s and rises at 2000, step 120 waits 5 s and rises at 4000.
  uint64_t target = GameVar.target_deep_level;
  if (target <= 4) {
    up_speed = 800;
    up = true;
  } else if (target >= 100) {
    StartCoroutine(AscentDelay(5, 4000));
  } else {
    StartCoroutine(AscentDelay(2, 2000));
  }
}

// The speed is set before the wait but `up` only after it, so the delay shows the spawner alone.
// The spawner is cancelled before the rise is switched on.
Routine BGManager::AscentDelay(float delay, float speed) {
  up_speed = speed;
  StartSpawner("SpeedUprising_up", 0.1f, 0.1f);
  co_await wait_seconds(delay);
  CancelInvoke("SpeedUprising_up");
  up = true;
}

void BGManager::Surface() {
  phase_ = Phase::Surface;
  GameVar.target_deep_level = 0;
  RemoveNextLoop();
  PlaySound(scene(), "enter");
  Show(down_btn, true);
  if (mount_t) mount_t->gameObject().SetActive(true);
  if (aCharac) aCharac->ChangeShape("ready");
  if (achar_img) achar_img->ShowJaksal(false);
  up = false;
  if (aO2Timer) aO2Timer->Charge_O2();
  // Also puts current_meter back to 0, without which the next dive would start counting at the old
  // depth.
  SetInit();
  OutOfWaterButtonSet();
  if (aFishManager) aFishManager->SetNextStepInit();
}

void BGManager::RemoveNextLoop() {
  // The travel sound is the looping "next" object; a one-shot "next" of the Next button may
  // still be sounding under the same name and is left alone.
  std::vector<GameObject*> loops;
  scene().ForEachObject([&](GameObject& o) {
    if (o.name() != "next(Clone)") return;
    auto* voice = o.GetComponent<AudioSource>();
    if (voice && voice->loop()) {
      voice->Stop();
      loops.push_back(&o);
    }
  });
  // Destroyed after the walk, so the scene's objects do not change while ForEachObject goes
  // through them.
  for (GameObject* o : loops) scene().Destroy(o);
}

}  // namespace tolm
