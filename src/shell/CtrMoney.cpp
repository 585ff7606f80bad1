/*
 * Hands its object to the scene for delayed destruction, keeping no timer itself.
 */
#include "shell/CtrMoney.h"

#include "platform/core/Scene.h"

namespace tolm {

void CtrMoney::Start() {
  scene().Destroy(&gameObject(), 2.5f);
}

}  // namespace tolm
