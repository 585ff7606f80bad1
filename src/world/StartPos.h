#pragma once
// Keeps an object at a screen edge whatever the screen's shape: the layout is designed for
// 640 x 960, and a wider or taller screen moves the object out by half the extra width or height.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class StartPos : public Component {
 public:
  bool aLeft = false, aRight = false, aTop = false, aBottom = false;  // scene; the first set counts
  Transform* aTr = nullptr;
  Vec3 aPos;

  void Start() override;  // moves the object once, by the screen's shape
};

}  // namespace tolm
