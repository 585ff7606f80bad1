#pragma once
// A gold-fever coin: pops up from a hit fish, flies to the money counter and pays 3 x the money
// per hit of the step where it is collected.
#include "world/FlyingPickup.h"

namespace tolm {

class FishManager;
class TouchManager;

class Coin : public FlyingPickup {
 public:
  FishManager* aFishManager = nullptr;
  TouchManager* aTouchManager = nullptr;

  void Awake() override;  // finds the managers

 protected:
  Vec3 Target() const override;
  float Speed() const override { return 2500; }
  void Arrive() override;
};

}  // namespace tolm
