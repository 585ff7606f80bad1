#pragma once
// Removes an effect object once its animation is spent: every 0.5 s it checks whether any sprite
// animation of the object or its children still plays.
#include "platform/core/Component.h"

namespace tolm {

class ParticleAutoDestruct : public Component {
 public:
  void OnEnable() override;

 private:
  Routine CheckSpent();
};

}  // namespace tolm
