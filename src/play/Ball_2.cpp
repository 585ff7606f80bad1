/*
 * Fixes the flight direction once at the start and moves along it every frame, whatever the aim
 * point does later.
 */
#include "play/Ball_2.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "state/GameVar.h"

namespace tolm {

void Ball_2::Start() {
  target_t_v = {GameVar.ball_target_x, GameVar.ball_target_y, -500};
  Vec3 at = transform().position();
  Vec3 to = target_t_v - at;
  float length = to.Length();
  // Skips the division when the length is 0.
  shoot_v = length > 0 ? to * (1 / length) : Vec3{};
  // A shot straight to the right gets 0 + 180 degrees.
  transform().SetEulerZ(std::atan2(to.y, to.x) * kRadToDeg + 180);
  scene().Destroy(&gameObject(), 5);
}

void Ball_2::LateUpdate() {
  transform().SetPosition(transform().position() + shoot_v * (850 * scene().clock().deltaTime()));
}

}  // namespace tolm
