#include "world/GiftBox.h"

#include "platform/core/Scene.h"
#include "shell/UIManager.h"
#include "state/Tags.h"

namespace tolm {

void GiftBox::Awake() {
  t = &transform();
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  Answer("touch", [this] { touch(); });
}

void GiftBox::Start() { StartCoroutine(Settle()); }

Routine GiftBox::Settle() {
  // TODO(world): push the rigid body with PickupPopForce and remove it after the wait once
  // physics is on the game branch.
  co_await wait_seconds(0.18f);
}

void GiftBox::touch() {
  if (gameObject().destroyed()) return;
  if (aUIManager) aUIManager->OpenGiftBox();
  scene().Destroy(&gameObject());
}

}  // namespace tolm
