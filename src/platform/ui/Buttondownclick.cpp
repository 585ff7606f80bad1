/*
 * Turns a touch-down on the object's own collider into one operation call followed by two events,
 * all within a single Update. Update filters the input and HandlePress does the work; buttonDown
 * and press_frame_ then block a further press until LateUpdate of the next frame. The tint follows
 * its own course and ends once the pointer is no longer held.
 */
#include "platform/ui/Buttondownclick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/Widget.h"

namespace tolm {

void Buttondownclick::Start() {
  if (!viewCamera) viewCamera = FindViewCamera(gameObject());
  sprite = gameObject().GetComponent<Sprite>();
  EnsureHitBox(gameObject());
  if (pressFeedback && sprite && !gameObject().GetComponent<PressFeedback>())
    gameObject().AddComponent<PressFeedback>();
}

void Buttondownclick::OnEnable() {
  buttonDown = false;
}

void Buttondownclick::Update() {
  Input& input = scene().input();
  // Runs ahead of the early return below, so a lift is noticed in frames without a new press too.
  if (auto* feedback = gameObject().GetComponent<PressFeedback>();
      feedback && feedback->pressed() && !input.pointerHeld())
    feedback->SetPressed(false);
  if (buttonDown || !input.pointerWentDown()) return;
  Collider2D* own = gameObject().GetComponent<Collider2D>();
  if (!viewCamera) viewCamera = FindViewCamera(gameObject());  // its camera was replaced
  if (!own || !viewCamera) return;
  if (!scene().System<PhysicsWorld>().IsFrontMostAt(*own, input.pointerPosition(),
                                                    viewCamera.get()))
    return;
  HandlePress();
}

void Buttondownclick::LateUpdate() {
  // The press ends one frame after it was handled.
  if (buttonDown && scene().clock().frameCount() > press_frame_) buttonDown = false;
}

void Buttondownclick::HandlePress() {
  buttonDown = true;
  // A press in frame 10 outlasts that frame's LateUpdate, since 10 > 10 is false, and is cleared
  // in frame 11.
  press_frame_ = scene().clock().frameCount();
  CallOperation(gameObject(), targetObject.get(), messageName, SendParameter);
  if (ButtonUpEvent.HasSubscribers()) ButtonUpEvent.Invoke(*this);
  if (ButtonPressedEvent.HasSubscribers()) ButtonPressedEvent.Invoke(*this);
  // The operation or a handler may have hidden the button by now, and a press made from code may
  // have no finger behind it; neither gets a tint.
  if (pressFeedback && isActiveAndEnabled() && scene().input().pointerHeld())
    if (auto* feedback = gameObject().GetComponent<PressFeedback>()) feedback->SetPressed(true);
}

}  // namespace tolm
