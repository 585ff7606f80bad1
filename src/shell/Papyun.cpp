/*
 * Schedules the removal of the whole object, not just this component.
 */
#include "shell/Papyun.h"

#include "platform/core/Scene.h"

namespace tolm {

void Papyun::Start() {
  scene().Destroy(&gameObject(), 0.5f);
}

}  // namespace tolm
