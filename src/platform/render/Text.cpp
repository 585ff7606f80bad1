#include "platform/render/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace tolm {

namespace {

// Room from `at` to the edges of [-half, half], in the direction a label grows: `towards` -1 to
// the lower edge only, +1 to the upper edge only, 0 both ways (centred).
float Room(float at, float half, int towards) {
  if (towards < 0) return at + half;
  if (towards > 0) return half - at;
  return 2 * std::min(at + half, half - at);
}

}  // namespace

Vec2 TextBox(const Text& text) {
  Vec2 box = text.box;
  const GameObject* parent = text.gameObject().parent();
  if ((box.x <= 0 || box.y <= 0) && parent) {
    const Transform& t = text.transform();
    Vec2 at = t.localPosition.xy();
    // The smallest picture the label sits on: its parent's (a button face, a panel) or a
    // sibling's (a row's frame), in the parent's units.
    int across = text.align == TextAlign::Left ? 1 : text.align == TextAlign::Right ? -1 : 0;
    int down = text.anchor == TextAnchor::Top ? -1 : text.anchor == TextAnchor::Bottom ? 1 : 0;
    // A label that starts at a picture's edge and grows away from it is a caption of the picture.
    const float edge = text.fontSize * 0.5f;
    Vec2 room;
    float best_area = 0;
    auto consider = [&](const Sprite* picture, Vec2 center, Vec2 scale) {
      if (!picture || !picture->enabled() || picture->sprite.empty()) return;
      Vec2 size = picture->DrawnSize();
      Vec2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
      Vec2 d = at - center;
      if (!(half.x > 0 && half.y > 0) || std::fabs(d.x) >= half.x || std::fabs(d.y) >= half.y)
        return;  // beside the picture, not on it
      Vec2 r{Room(d.x, half.x, across), Room(d.y, half.y, down)};
      if ((across != 0 && r.x < edge) || (down != 0 && r.y < edge)) return;
      float area = half.x * half.y;
      if (best_area > 0 && area >= best_area) return;
      best_area = area, room = r;
    };
    consider(parent->GetComponent<Sprite>(), {}, {1, 1});
    for (const GameObject* sibling : parent->children()) {
      if (sibling == &text.gameObject() || !sibling->activeSelf()) continue;
      const Transform& st = sibling->transform();
      consider(sibling->GetComponent<Sprite>(), st.localPosition.xy(),
               {st.localScale.x, st.localScale.y});
    }
    if (best_area > 0) {
      float sx = std::fabs(t.localScale.x), sy = std::fabs(t.localScale.y);
      if (box.x <= 0 && sx > 0) box.x = room.x / sx;
      if (box.y <= 0 && sy > 0) box.y = room.y / sy;
    }
  }
  if (text.wrapWidth > 0) box.x = box.x > 0 ? std::min(box.x, text.wrapWidth) : text.wrapWidth;
  return box;
}

}  // namespace tolm
