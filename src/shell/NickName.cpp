/*
 * Awake keeps a text that is already assigned and otherwise searches the object and its children.
 */
#include "shell/NickName.h"

#include "platform/core/GameObject.h"
#include "platform/render/Text.h"

namespace tolm {

void NickName::Awake() {
  if (!name) name = gameObject().GetComponentInChildren<Text>(true);
}

void NickName::OnEnable() {
  if (name) name->text.clear();
}

}  // namespace tolm
