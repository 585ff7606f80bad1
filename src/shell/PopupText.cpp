/*
 * Connects a popup's text to the "SetText" message, which has no effect while there is no text.
 */
#include "shell/PopupText.h"

#include "platform/core/GameObject.h"
#include "platform/render/Text.h"

namespace tolm {

void AnswerSetText(Component& popup, Text*& text) {
  if (!text) text = popup.gameObject().GetComponentInChildren<Text>(true);
  // The address of the caller's pointer is kept, so a text assigned later is used; that pointer
  // must outlive the answer.
  Text** slot = &text;
  popup.AnswerText("SetText", [slot](const std::string& s) { SetPopupText(*slot, s); });
}

void SetPopupText(Text* text, const std::string& s) {
  if (text) text->text = s;
}

}  // namespace tolm
