#pragma once
// Widens a HUD element once (the gem counter when a mission pays): from scale 1 to about 2 in
// steps of 0.05 every 0.01 s; it keeps its last scale until the next widening.
#include "platform/core/Component.h"

namespace tolm {

class BosukWide : public Component {
 public:
  Transform* rt = nullptr;
  float a = 1, b = 1;

  void Awake() override;  // answers "wide"
  // Starts a widening unless one runs.
  void wide();

 private:
  void wide_start();
};

}  // namespace tolm
