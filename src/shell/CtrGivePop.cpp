/*
 * Passes its text to the shared popup helpers and switches the backdrop object on and off together
 * with itself.
 */
#include "shell/CtrGivePop.h"

#include "platform/core/GameObject.h"
#include "shell/PopupText.h"

namespace tolm {

void CtrGivePop::Awake() {
  AnswerSetText(*this, txt);
}
void CtrGivePop::SetText(const std::string& s) {
  SetPopupText(txt, s);
}

void CtrGivePop::OnEnable() {
  // The reference is resolved anew on each call, since the backdrop may already be gone.
  if (GameObject* back = Back.get()) back->SetActive(true);
}

void CtrGivePop::OnDisable() {
  if (GameObject* back = Back.get()) back->SetActive(false);
}

}  // namespace tolm
