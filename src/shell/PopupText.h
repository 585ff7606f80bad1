#pragma once
// What the small text-holding popups share: find their text and answer "SetText".
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class Text;

// Finds the first text on the component's object or below it when `text` is not set yet, and
// makes the component answer "SetText" by writing it.
void AnswerSetText(Component& popup, Text*& text);
void SetPopupText(Text* text, const std::string& s);

}  // namespace tolm
