/*
 * Sets up the dive controller and scrolls the sea. Awake registers the operations that can be
 * called by name; Start finds the other managers, then reads the stop heights that LateUpdate
 * compares the sea's position with. While di is set the sea moves up to the target's stop, and
 * while up is set it moves down to the surface level, where Surface is called.
 */
#include "world/BGManager.h"

#include "platform/core/Scene.h"
#include "play/GameManager.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishManager.h"

namespace tolm {

BGManager::BGManager() = default;

void BGManager::Awake() {
  // Buttons call the dive operations by name.
  Answer("SetBestDeepPos", [this] { SetBestDeepPos(); });
  Answer("SetNextPos", [this] { SetNextPos(); });
  AnswerText("GoUpSea",
             [this](const std::string& sort) { GoUpSea(sort.empty() ? "button" : sort); });
}

// The managers are found once the whole scene is there.
void BGManager::FindManagers() {
  Scene& s = scene();
  aTouchManager = s.FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aFishManager = s.FindComponentWithTag<FishManager>(tags::kFishManager);
  aUIManager = s.FindComponentWithTag<UIManager>(tags::kUIManager);
  aGameManager = s.FindComponentWithTag<GameManager>(tags::kGameManager);
  aCharac = s.FindComponentWithTag<charac>(tags::kChar);
  achar_img = s.FindComponentWithTag<char_img>(tags::kCharImg);
  if (aGameManager) aGameManager->aChangeLanEvent.Subscribe(*this, [this] { SetLanguage(); });
  // The event reports only later changes, so the current language is applied here once.
  SetLanguage();
}

void BGManager::Start() {
  FindManagers();
  Sheep = gameObject().FindChild("sea/sheep");
  deep_limit[0] = 0;
  static const char* const kLevels[] = {"level_1", "level_2", "level_3", "level_4"};
  for (int i = 0; i < 4; ++i)
    if (GameObject* o = scene().FindWithTag(kLevels[i]))
      deep_limit[i + 1] = o->transform().position().y;
  if (GameObject* o = scene().FindWithTag("level_1500")) level_1500 = o->transform().position().y;
  if (GameObject* o = scene().FindWithTag("level_surface"))
    level_surface = o->transform().position().y;
  TextSet();
  OutOfWaterButtonSet();
}

void BGManager::LateUpdate() {
  if (!sea_t) return;
  float dt = scene().clock().smoothDeltaTime();
  Vec3& sea = sea_t->localPosition;
  if (di) {
    uint64_t target = GameVar.target_deep_level;
    // Steps 1 to 4 stop at their own level. Anything deeper stops at level_1500, so steps 5 and
    // 226 scroll to the same height.
    float stop = target <= 4 ? deep_limit[target] : level_1500;
    sea.y += deep_speed * dt;
    // Clamping keeps a long frame from carrying the sea past the stop.
    if (sea.y > stop) {
      di = false;
      sea.y = stop;
    }
  } else if (up) {
    sea.y -= up_speed * dt;
    if (sea.y < level_surface) {
      sea.y = level_surface;
      Surface();
    }
  }
}

bool BGManager::PopupOpen() const {
  return aUIManager && aUIManager->isPopup();
}

}  // namespace tolm
