/*
 * Measures a cooldown in frame time and shows what is left as the fill of the dial. Update does
 * nothing until Init sets the started flag.
 */
#include "shell/GiftTimer.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "play/GameManager.h"
#include "play/TouchManager.h"
#include "state/Tags.h"

namespace tolm {

void GiftTimer::Awake() {
  aGameManager = scene().FindComponentWithTag<GameManager>(tags::kGameManager);
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  if (GameObject* dial = gameObject().FindChild("cooldown")) cooldown = dial->GetComponent<Sprite>();
}

void GiftTimer::Reset() {
  elapsed = 0;
  started = false;
  if (cooldown) cooldown->fillAmount = 1;
}

void GiftTimer::Init(float t, bool use) {
  cooldownTime = t;
  Reset();
  // Has to follow Reset, which clears this flag.
  started = use;
}

void GiftTimer::Update() {
  if (!started) return;
  elapsed += scene().clock().deltaTime();
  // With a cooldown of 10 s and 4 s elapsed the fill is 0.6. A cooldown of zero or less skips the
  // division and ends at the first Update.
  const float fill = cooldownTime > 0 ? std::clamp(1 - elapsed / cooldownTime, 0.0f, 1.0f) : 0.0f;
  if (cooldown) cooldown->fillAmount = fill;
  if (fill <= 0) Reset();
}

}  // namespace tolm
