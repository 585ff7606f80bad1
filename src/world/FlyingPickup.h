#pragma once
// What coin, gem and key pickups share: when made they jump up with a sideways scatter (a push of
// their rigid body), after a pause they drop the body and fly straight to their target, and they
// act once they are closer than 0.5.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class FlyingPickup : public Component {
 public:
  Transform* t = nullptr;
  float distance = 0;
  bool MOVE = false;  // flying to the target

  void Start() override;       // the pop-up, then the flight
  void LateUpdate() override;  // the flight

 protected:
  virtual float PopSeconds() const { return 0.7f; }
  virtual Vec3 Target() const = 0;
  virtual float Speed() const = 0;  // units per second of plain frame time
  virtual void Arrive() = 0;        // closer than 0.5 to the target

 private:
  Routine PopThenFly();
};

// The push every pickup gets when it is made: (2000 x a random integer from -5 to 4, 26000).
Vec2 PickupPopForce(Scene& scene);

}  // namespace tolm
