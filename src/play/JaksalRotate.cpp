/*
 * Applies the angle before advancing it, so the first frame shows the starting value.
 */
#include "play/JaksalRotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace tolm {

void JaksalRotate::LateUpdate() {
  transform().SetEulerZ(angle);
  angle += 500 * scene().clock().deltaTime();
}

}  // namespace tolm
