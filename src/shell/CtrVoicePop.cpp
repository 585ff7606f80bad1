#include "shell/CtrVoicePop.h"

#include "shell/PopupText.h"

namespace tolm {

void CtrVoicePop::Awake() {
  AnswerSetText(*this, txt);
}
void CtrVoicePop::SetText(const std::string& s) {
  SetPopupText(txt, s);
}

}  // namespace tolm
