#pragma once
// A body that physics moves: gravity, pushes and velocity, with its position (and z rotation)
// written back to the object after every step. Without one, an object's colliders are moved by
// code; removing the component turns the object back into one moved by code, where it is.
//
//   auto& body = coin.AddComponent<Rigidbody2D>();
//   body.AddForce({2000.0f * k, 26000});  // pops up about 200 units and a little sideways
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

// AddForce pushes for one physics tick of this length (the game's pickups are pushed once with a
// force meant for one such tick).
constexpr float kForceTick = 0.02f;

class Rigidbody2D : public Component {
 public:
  float mass = 1;               // in the units of AddImpulse: velocity change = impulse / mass
  float gravityScale = 1;       // multiplies the world's gravity (PhysicsWorld::gravity)
  float drag = 0;               // linear damping per second
  float angularDrag = 0.05f;    // angular damping per second
  bool freezeRotation = false;  // contacts never turn the object

  // Scene units per second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const { return angular_velocity_; }
  void SetAngularVelocity(float degrees_per_second);
  // Changes the velocity at once by impulse / mass.
  void AddImpulse(Vec2 impulse);
  // A push for one physics tick: the same as AddImpulse(force * kForceTick).
  void AddForce(Vec2 force);

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  Vec2 velocity_;
  float angular_velocity_ = 0;
  bool velocity_changed_ = false;  // by game code since the last step
};

}  // namespace tolm
