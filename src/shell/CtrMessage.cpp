/*
 * Answers "SetText" by looking up the child on every call, so a child replaced since the last
 * message is still found.
 */
#include "shell/CtrMessage.h"

#include "platform/core/GameObject.h"
#include "platform/render/Text.h"

namespace tolm {

void CtrMessage::Awake() {
  AnswerText("SetText", [this](const std::string& s) { SetText(s); });
}

void CtrMessage::SetText(const std::string& s) {
  GameObject* child = gameObject().FindChild("txt");
  txt = child ? child->GetComponent<Text>() : nullptr;
  if (txt) txt->text = s;
}

}  // namespace tolm
