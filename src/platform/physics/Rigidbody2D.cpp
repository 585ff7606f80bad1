/*
 * Pushes become velocity here: AddForce reduces to AddImpulse, which ends in SetVelocity, so each
 * of them raises velocity_changed_.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace tolm {

namespace {
// A zero, negative or NaN mass fails the comparison and becomes 1e-4, which keeps the division in
// AddImpulse finite.
float SafeMass(float mass) {
  return mass > 1e-4f ? mass : 1e-4f;
}
}  // namespace

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  velocity_changed_ = true;
}

void Rigidbody2D::SetAngularVelocity(float degrees_per_second) {
  angular_velocity_ = degrees_per_second;
  velocity_changed_ = true;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  SetVelocity(velocity_ + impulse * (1.0f / SafeMass(mass)));
}

void Rigidbody2D::AddForce(Vec2 force) {
  AddImpulse(force * kForceTick);
}

void Rigidbody2D::Awake() {
  scene().System<PhysicsWorld>().Add(*this);
}

void Rigidbody2D::OnDestroy() {
  if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace tolm
