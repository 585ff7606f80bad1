/*
 * Awake hands the text field to the shared popup helper; each enabling starts a coroutine that
 * waits and then deactivates the object.
 */
#include "shell/messagepop.h"

#include "platform/core/GameObject.h"
#include "shell/PopupText.h"

namespace tolm {

void messagepop::Awake() {
  AnswerSetText(*this, txt);
}
void messagepop::OnEnable() {
  StartCoroutine(HideLater());
}
void messagepop::SetText(const std::string& s) {
  SetPopupText(txt, s);
}

Routine messagepop::HideLater() {
  co_await wait_seconds(2);
  gameObject().SetActive(false);
}

}  // namespace tolm
