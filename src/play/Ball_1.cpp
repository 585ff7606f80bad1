/*
 * Flies straight to an aim point read once at start, so later changes to GameVar do not steer it.
 */
#include "play/Ball_1.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "state/GameVar.h"

namespace tolm {

void Ball_1::Start() {
  target_t_v = {GameVar.ball_target_x, GameVar.ball_target_y, -500};
  Vec3 at = transform().position();
  transform().SetEulerZ(std::atan2(target_t_v.y - at.y, target_t_v.x - at.x) * kRadToDeg + 163);
  scene().Destroy(&gameObject(), 8);
}

void Ball_1::LateUpdate() {
  // Depth uses up part of each step too, as the target lies at z -500.
  transform().SetPosition(
      MoveTowards(transform().position(), target_t_v, 1000 * scene().clock().deltaTime()));
}

}  // namespace tolm
