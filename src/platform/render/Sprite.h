#pragma once
// A picture from assets/art drawn at its object's transform. The renderer reads these; game code
// sets the sprite name, tint, size and fill.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

enum class SpriteMode { Simple, Sliced, Tiled };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Sprite : public Component {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : sprite(std::move(name)) {}

  std::string sprite;       // the art's name ("sheep_3"); empty draws nothing
  Color color;              // tint and alpha
  Vec2 size;                // drawn size in scene units; {0, 0} means the art's natural size
  SpriteMode mode = SpriteMode::Simple;
  float slice = 0;          // border kept unstretched in Sliced mode (art units)
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;     // 0..1; Horizontal fills from the left, Vertical from the bottom,
                            // Radial360 clockwise from the top
  bool fillFromEnd = false; // fill from the right (Horizontal) or the top (Vertical) instead,
                            // counter-clockwise (Radial360)

  // The drawn size: `size`, or the art's natural size when unset (0 when the art is unknown).
  Vec2 DrawnSize() const;
};

}  // namespace tolm
