/*
 * Recognises a tap by following one touch through successive Updates. The touch-down stores its
 * point and frame, later frames are measured against them, and Update calls Click only when the
 * press lasts until a release with the button still front-most. Moving off, losing the touch,
 * releasing and being disabled all end in Cancel, which drops the tint as well.
 */
#include "platform/ui/ClickButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace tolm {

void ClickButton::Start() {
  if (!viewCamera) viewCamera = FindViewCamera(gameObject());
  EnsureHitBox(gameObject());
  if (pressFeedback && !gameObject().GetComponent<PressFeedback>())
    gameObject().AddComponent<PressFeedback>();
}

void ClickButton::OnDisable() {
  Cancel();
}

void ClickButton::Cancel() {
  pressing_ = false;
  if (auto* feedback = gameObject().GetComponent<PressFeedback>()) feedback->SetPressed(false);
}

Vec2 ClickButton::WorldPointer(Vec2 screen) const {
  return viewCamera->ScreenToWorld(screen, scene().input().screenSize());
}

bool ClickButton::FrontMost(Vec2 screen) {
  Collider2D* own = gameObject().GetComponent<Collider2D>();
  return own && scene().System<PhysicsWorld>().IsFrontMostAt(*own, screen, viewCamera.get());
}

// A claim frame at or after the touch-down belongs to this touch: for a press begun in frame 100,
// a claim in 98 is left from an earlier drag, while one in 100 or later cancels.
bool ClickButton::ScrollClaimed(Vec2 moved) const {
  // Asking the views directly keeps this independent of which component updates first.
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* view = o->GetComponent<ScrollView>(); view && view->isActiveAndEnabled())
      if (view->claimFrame() >= down_frame_ || view->ExceedsDrag(moved)) return true;
  return false;
}

void ClickButton::Update() {
  Input& input = scene().input();
  if (!viewCamera) viewCamera = FindViewCamera(gameObject());
  if (!viewCamera) return;
  Vec2 pointer = input.pointerPosition();
  if (input.pointerWentDown()) {
    pressing_ = false;
    if (FrontMost(pointer)) {
      pressing_ = true;
      down_at_ = WorldPointer(pointer);
      down_frame_ = scene().clock().frameCount();
      if (pressFeedback)
        if (auto* feedback = gameObject().GetComponent<PressFeedback>()) feedback->SetPressed(true);
    }
  }
  if (!pressing_) return;
  Vec2 moved = WorldPointer(pointer) - down_at_;
  // Comes before the release test, so a flick that moves and lifts within one frame does not
  // click. With the default thresholds in a vertical view, 11 units upward cancel (over the view's
  // 10) but 11 sideways do not (under 12).
  if (moved.Length() > dragThreshold || ScrollClaimed(moved)) {
    Cancel();
    return;
  }
  if (input.pointerWentUp()) {
    // Ends the press first, so the operation and handlers run with pressing() false.
    Cancel();
    if (FrontMost(pointer)) Click();
  } else if (!input.pointerHeld()) {
    Cancel();  // the touch was lost without a release
  }
}

void ClickButton::Click() {
  CallOperation(gameObject(), targetObject.get(), messageName, SendParameter);
  if (onClick.HasSubscribers()) onClick.Invoke(*this);
}

}  // namespace tolm
