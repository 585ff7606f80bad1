// The play HUD read as a player sees it: where each label, sprite and control is drawn, and which
// of them overlap where they should not. Shared by the HUD layout test and tools/game_shots, which
// measure labels with their own text renderers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextRenderer.h"

namespace tolm {

class GameObject;
class Scene;
class Sprite;
class Text;

// An axis-aligned rectangle in scene units: left, bottom, right, top.
struct Box {
  float l = 0, b = 0, r = 0, t = 0;
  // True when the two share more than `slack` in both directions.
  bool Overlaps(const Box& o, float slack) const {
    return l + slack < o.r && o.l + slack < r && b + slack < o.t && o.b + slack < t;
  }
  bool Contains(Vec2 p) const { return p.x >= l && p.x <= r && p.y >= b && p.y <= t; }
};

// "HUD/top/plus": the names from the root down.
std::string PathOf(const GameObject& o);
// True when `o` is `ancestor` or below it.
bool IsUnder(const GameObject* o, const GameObject* ancestor);
// Where a sprite draws, rotation ignored.
Box SpriteBox(const Sprite& sprite);
// The drawn block of a label measured as `size` (its lines, with the outline): placed by its
// alignment and anchor, at its lossy scale.
Box LabelBox(const Text& text, LabelSize size);

// One line per overlap in the HUD as it is now ("HUD/a_txt / HUD/top/top_bar"): label on label, a
// label reaching into a bar it is not in (the top and bottom bars, the ad banner), a label on a
// HUD control it does not belong to, a boost label on its button's faces, a label on the diver.
// `measure` gives a label's laid-out size (a width of 0: it draws nothing).
std::vector<std::string> HudOverlaps(Scene& scene,
                                     const std::function<LabelSize(const Text&)>& measure);

}  // namespace tolm
