/*
 * A coroutine started in Start does the pop and then sets MOVE, which opens the per-frame flight
 * in LateUpdate; subclasses supply target, speed and arrival.
 */
#include "world/FlyingPickup.h"

#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace tolm {

Vec2 PickupPopForce(Scene& scene) {
  // The sideways force runs from -10000 to 8000, so the scatter leans slightly to the left.
  return {2000.0f * static_cast<float>(scene.random().Int(-5, 4)), 26000.0f};
}

void FlyingPickup::Start() {
  t = &transform();
  StartCoroutine(PopThenFly());
}

Routine FlyingPickup::PopThenFly() {
  Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
  if (body) body->AddForce(PickupPopForce(scene()));
  co_await wait_seconds(PopSeconds());
  // Without the body, physics no longer competes with the positions that LateUpdate sets.
  if (body) gameObject().RemoveComponent(*body);
  MOVE = true;
}

void FlyingPickup::LateUpdate() {
  if (!MOVE) return;
  Vec3 target = Target();
  Vec3 next = MoveTowards(transform().position(), target, Speed() * scene().clock().deltaTime());
  transform().SetPosition(next);
  distance = Distance(next, target);
  if (distance < 0.5f) Arrive();
}

}  // namespace tolm
