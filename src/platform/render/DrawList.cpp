#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace tolm {

namespace {

WorldRect ClipBounds(const ClipRect& clip, const Affine2& m) {
  float hw = clip.size.x * 0.5f, hh = clip.size.y * 0.5f;
  Vec2 corners[4] = {m.Apply({-hw, -hh}), m.Apply({hw, -hh}), m.Apply({hw, hh}),
                     m.Apply({-hw, hh})};
  WorldRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& c : corners) {
    r.left = std::min(r.left, c.x);
    r.right = std::max(r.right, c.x);
    r.bottom = std::min(r.bottom, c.y);
    r.top = std::max(r.top, c.y);
  }
  return r;
}

WorldRect Intersect(const WorldRect& a, const WorldRect& b) {
  return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
          std::min(a.top, b.top)};
}

struct Collector {
  DrawList& out;

  void Visit(const GameObject& o, const Affine2& parent, int clip) {
    if (!o.activeSelf() || o.destroyed()) return;
    Affine2 world = parent.Then(o.transform().LocalMatrix());
    auto& items = o.layer() == Layer::UI ? out.ui : out.world;
    int child_clip = clip;
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
        if (!s->sprite.empty() && s->color.a > 0) items.push_back({s, nullptr, world, clip});
      } else if (auto* t = dynamic_cast<const Text*>(c.get())) {
        if (!t->text.empty() && t->color.a > 0) items.push_back({nullptr, t, world, clip});
      } else if (auto* r = dynamic_cast<const ClipRect*>(c.get())) {
        WorldRect bounds = ClipBounds(*r, world);
        if (child_clip >= 0) bounds = Intersect(bounds, out.clips[static_cast<size_t>(child_clip)]);
        out.clips.push_back(bounds);
        child_clip = static_cast<int>(out.clips.size()) - 1;
      }
    }
    for (const GameObject* child : o.children()) Visit(*child, world, child_clip);
  }
};

void SortByDepth(std::vector<DrawItem>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.world.z > b.world.z; });
}

}  // namespace

void CollectDrawList(const Scene& scene, DrawList& out) {
  out.world.clear();
  out.ui.clear();
  out.clips.clear();
  Collector collector{out};
  scene.ForEachObject([&](const GameObject& o) {
    if (!o.parent()) collector.Visit(o, Affine2{}, -1);
  });
  SortByDepth(out.world);
  SortByDepth(out.ui);
}

}  // namespace tolm
