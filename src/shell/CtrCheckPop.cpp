/*
 * Passes text on to the popup's text object through the shared popup helpers.
 */
#include "shell/CtrCheckPop.h"

#include "shell/PopupText.h"

namespace tolm {

void CtrCheckPop::Awake() {
  AnswerSetText(*this, txt);
}
void CtrCheckPop::SetText(const std::string& s) {
  SetPopupText(txt, s);
}

}  // namespace tolm
