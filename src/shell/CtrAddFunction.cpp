/*
 * Switches its own object on or off when a control sends the matching operation.
 */
#include "shell/CtrAddFunction.h"

#include "platform/core/GameObject.h"

namespace tolm {

void CtrAddFunction::Awake() {
  Answer("Show", [this] { Show(); });
  Answer("Hide", [this] { Hide(); });
}

void CtrAddFunction::Show() {
  gameObject().SetActive(true);
}
void CtrAddFunction::Hide() {
  gameObject().SetActive(false);
}

}  // namespace tolm
