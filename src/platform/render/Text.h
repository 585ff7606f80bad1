#pragma once
// A text label: rich text (<color=#RRGGBB>…</color>, <size=N>…</size>), "\n" line breaks,
// alignment, wrapping inside a width, tint and alpha, an optional outline.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

class Text : public Component {
 public:
  Text() = default;
  Text(std::string text, float font_size) : text(std::move(text)), fontSize(font_size) {}

  std::string text;
  float fontSize = 28;     // scene units (pixels of the 640 x 960 design)
  Color color;             // colour of text outside colour tags; its alpha applies to all of it
  TextAlign align = TextAlign::Center;     // each line's left end, centre or right end at x
  TextAnchor anchor = TextAnchor::Middle;  // the block's top, middle or bottom at y
  float wrapWidth = 0;     // 0: lines break only at "\n"; else also at spaces within this width
  float lineSpacing = 1.15f;  // line height as a multiple of the largest size on the line
  bool bold = false;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 2;  // scene units
  // The room the label may fill, in its own units, aligned as the text is (a left-aligned label's
  // box starts at x, a top-anchored one's hangs from y); {0, 0}: the room its parent's picture
  // leaves (see TextBox).
  Vec2 box;
};

// The room a label may fill (scene units of the label; 0 in a direction: no limit there): its
// `box` where set; else, when the label sits on a picture (its parent's, or a sibling's such as
// a row's frame; the smallest that holds the label's position), the room from its position to
// that picture's edges in the direction it grows (both ways for centred text); a wrap width
// limits the width too. A caption placed beside a picture, or starting at its edge and growing
// away from it, has no box.
Vec2 TextBox(const Text& text);

}  // namespace tolm
