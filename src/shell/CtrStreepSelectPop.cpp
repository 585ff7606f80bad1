/*
 * Connects its one text to the shared popup helpers, for messages and direct calls alike.
 */
#include "shell/CtrStreepSelectPop.h"

#include "shell/PopupText.h"

namespace tolm {

void CtrStreepSelectPop::Awake() {
  AnswerSetText(*this, text);
}
void CtrStreepSelectPop::SetText(const std::string& s) {
  SetPopupText(text, s);
}

}  // namespace tolm
