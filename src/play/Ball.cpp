#include "play/Ball.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "state/GameVar.h"

namespace tolm {

namespace {
// Below this horizontal run the parabola is undefined (it divides by the run): the harpoon then
// flies straight at the aim point at the same speed.
constexpr float kMinRun = 1.0f;
}  // namespace

void Ball::Start() {
  startPos = transform().position();
  target_ = {GameVar.ball_target_x, GameVar.ball_target_y};
  scene().Destroy(&gameObject(), 8);
}

void Ball::Update() {
  Vec3 at = transform().position();
  float step = speed * scene().clock().deltaTime();
  float x0 = startPos.x;
  float tx = target_.x;
  float run = tx - x0;
  if (std::fabs(run) < kMinRun) {
    nextPos = MoveTowards(at, {tx, target_.y, at.z}, step);
  } else {
    float x = at.x + std::clamp(tx - at.x, -step, step);
    float along = std::clamp((x - x0) / run, 0.0f, 1.0f);
    float base = startPos.y + (target_.y - startPos.y) * along;
    float arc = arcHeight * (x - x0) * (x - tx) / (-0.25f * run * run);
    nextPos = {x, base + arc, at.z};
  }
  Vec3 moved = nextPos - at;
  if (moved.x != 0 || moved.y != 0) transform().SetEulerZ(std::atan2(moved.y, moved.x) * kRadToDeg);
  transform().SetPosition(nextPos);
}

}  // namespace tolm
