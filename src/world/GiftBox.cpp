/*
 * Awake links the box to the HUD and to the "touch" message, Start runs the pop, and a tap opens
 * the popup and destroys the object.
 */
#include "world/GiftBox.h"

#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "shell/UIManager.h"
#include "state/Tags.h"
#include "world/FlyingPickup.h"

namespace tolm {

void GiftBox::Awake() {
  t = &transform();
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  Answer("touch", [this] { touch(); });
}

void GiftBox::Start() {
  StartCoroutine(Settle());
}

Routine GiftBox::Settle() {
  Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
  if (body) body->AddForce(PickupPopForce(scene()));
  co_await wait_seconds(0.18f);
  // It stays where the jump has taken it.
  if (body) gameObject().RemoveComponent(*body);
}

void GiftBox::touch() {
  // A repeated touch on a box that is already destroyed must not open the popup again.
  if (gameObject().destroyed()) return;
  if (aUIManager) aUIManager->OpenGiftBox();
  scene().Destroy(&gameObject());
}

}  // namespace tolm
