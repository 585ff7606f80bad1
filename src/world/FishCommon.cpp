/*
 * Flies a fish to the drop point stored by checkSheepPos(), read once on enabling, and destroys it
 * there.
 */
#include "world/FishCommon.h"

#include "platform/core/Scene.h"
#include "state/GameVar.h"

namespace tolm {

namespace {
constexpr float kFlightSpeed = 2000;
}  // namespace

void FishCommon::OnEnable() {
  target_t_v = {GameVar.sheep_pos.x, GameVar.sheep_pos.y, -800};
}

void FishCommon::LateUpdate() {
  Transform& t = transform();
  t.localScale = {s_x, s_y, 1};
  const std::string& name = gameObject().name();
  // Shrinking goes by frame, not by time: about 25 frames at 0.04, or 100 for names starting with
  // "sfish".
  float shrink = name.compare(0, 5, "sfish") == 0 ? 0.01f : 0.04f;
  s_x -= shrink;
  s_y -= shrink;
  if (s_x < 0 || s_y < 0) s_x = 0;
  Vec3 next = MoveTowards(t.position(), target_t_v, kFlightSpeed * scene().clock().deltaTime());
  t.SetPosition(next);
  distance = Distance(next, target_t_v);
  if (distance < 0.01f) scene().Destroy(&gameObject());
}

}  // namespace tolm
