/*
 * Starts a ten-second wait at each enabling, then switches its own object off.
 */
#include "world/Fan_1_Baloon.h"

#include "platform/core/GameObject.h"

namespace tolm {

void Fan_1_Baloon::OnEnable() {
  StartCoroutine(HideLater());
}

Routine Fan_1_Baloon::HideLater() {
  co_await wait_seconds(10);
  gameObject().SetActive(false);
}

}  // namespace tolm
