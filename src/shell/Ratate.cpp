/*
 * Applies the stored angle first, then advances it by frame time, never wrapping it.
 */
#include "shell/Ratate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace tolm {

void Ratate::Awake() {
  t = &transform();
}

void Ratate::LateUpdate() {
  t->SetEulerZ(angle);
  angle += 50 * scene().clock().deltaTime();
}

}  // namespace tolm
