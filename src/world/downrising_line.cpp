/*
 * Awake picks a speed from the object's name, and LateUpdate lowers the object by it until it is
 * destroyed.
 */
#include "world/downrising_line.h"

#include "platform/core/Scene.h"

namespace tolm {

namespace {
constexpr float kGoneBelow = -1200;
}  // namespace

void downrising_line::Awake() {
  // The whole name must match, "(Clone)" included.
  sp = gameObject().name() == "line_down(Clone)" ? 8000.0f : 2000.0f;
}

void downrising_line::LateUpdate() {
  Vec3 p = transform().position();
  p.y -= sp * scene().clock().smoothDeltaTime();
  transform().SetPosition(p);
  if (p.y < kGoneBelow) scene().Destroy(&gameObject());
}

}  // namespace tolm
