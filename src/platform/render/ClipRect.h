#pragma once
// Clips what its descendants draw (and which of them can be touched) to a rectangle centred on
// its object, `size` in scene units. Scroll views use it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class ClipRect : public Component {
 public:
  Vec2 size{100, 100};
};

}  // namespace tolm
