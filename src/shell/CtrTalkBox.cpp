/*
 * Starts a coroutine on each enable that waits and then deactivates the object.
 */
#include "shell/CtrTalkBox.h"

#include "platform/core/GameObject.h"

namespace tolm {

void CtrTalkBox::OnEnable() {
  StartCoroutine(HideLater());
}

Routine CtrTalkBox::HideLater() {
  co_await wait_seconds(4);
  gameObject().SetActive(false);
}

}  // namespace tolm
