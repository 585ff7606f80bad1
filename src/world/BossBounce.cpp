/*
 * Moves the object by frame time within a band fixed in Start(), turning once an edge is crossed.
 */
#include "world/BossBounce.h"

#include "platform/core/Scene.h"

namespace tolm {

void BossBounce::Start() {
  t = &transform();
  up_y = t->localPosition.y + 20;
  down_y = t->localPosition.y - 20;
}

void BossBounce::LateUpdate() {
  float& y = t->localPosition.y;
  y += scene().clock().smoothDeltaTime() * static_cast<float>(d) * 70;
  // Set rather than negated, so a second frame beyond the edge cannot turn it outwards again.
  if (y > up_y) d = -1;
  if (y < down_y) d = 1;
  me_pos = t->localPosition;
}

}  // namespace tolm
