/*
 * Drifts by frame time; the wrap sets a fixed x, dropping any distance past the edge.
 */
#include "world/Cloud.h"

#include "platform/core/Scene.h"

namespace tolm {

void Cloud::Awake() {
  t = &transform();
}

void Cloud::LateUpdate() {
  temp = t->localPosition;
  temp.x -= 20 * scene().clock().smoothDeltaTime();
  if (temp.x <= -517) temp.x = 341;
  t->localPosition = temp;
}

}  // namespace tolm
