#pragma once
// A gem pickup: pops up, flies to the gem counter and pays 1000 gems.
#include "world/FlyingPickup.h"

namespace tolm {

class TouchManager;

class Bosuk : public FlyingPickup {
 public:
  TouchManager* aTouchManager = nullptr;

  void Awake() override;  // finds the tap handler

 protected:
  Vec3 Target() const override;
  float Speed() const override { return 1200; }
  void Arrive() override;
};

}  // namespace tolm
