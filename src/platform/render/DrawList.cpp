/*
 * Flattens the object tree into one depth-sorted item list per layer, and condenses such lists
 * into a frame key. CollectDrawList starts a Collector at each root, and Visit recurses, handing
 * the world matrix and clip index down. FrameKey runs the same collection into its scratch list,
 * then hashes the items as each layer's camera places them in pixels. Items refer to clips by
 * index, so the vector may grow during the walk.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include <cmath>
#include <string_view>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace tolm {

namespace {

WorldRect ClipBounds(const ClipRect& clip, const Affine2& m) {
  float hw = clip.size.x * 0.5f, hh = clip.size.y * 0.5f;
  // A rotated clip becomes the upright box around its four transformed corners: a 100 x 100 clip
  // turned 45 degrees gives a box about 141 wide and high.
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
  // Inputs that do not overlap give right <= left or top <= bottom, which WorldRect::Empty
  // reports.
  return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
          std::min(a.top, b.top)};
}

struct Collector {
  DrawList& out;

  void Visit(const GameObject& o, const Affine2& parent, int clip) {
    // Returning here drops the whole subtree, whatever the children's own flags say.
    if (!o.activeSelf() || o.destroyed()) return;
    Affine2 world = parent.Then(o.transform().LocalMatrix());
    auto& items = o.layer() == Layer::UI ? out.ui : out.world;
    // This object's own sprites and labels use the inherited `clip`; a ClipRect found below
    // changes only child_clip, so it limits descendants and not its own object.
    int child_clip = clip;
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
        if (!s->sprite.empty() && s->color.a > 0) items.push_back({s, nullptr, world, clip});
      } else if (auto* t = dynamic_cast<const Text*>(c.get())) {
        if (!t->text.empty() && t->color.a > 0) items.push_back({nullptr, t, world, clip});
      } else if (auto* r = dynamic_cast<const ClipRect*>(c.get())) {
        WorldRect bounds = ClipBounds(*r, world);
        // The stored entry is already cut by its own ancestors, so one intersection covers the
        // whole chain and an item needs a single index.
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
    // Visit reaches children itself, so a walk started at a nested object too would add its items
    // twice.
    if (!o.parent()) collector.Visit(o, Affine2{}, -1);
  });
  SortByDepth(out.world);
  SortByDepth(out.ui);
}

namespace {

// FNV-1a over the values that decide the picture.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  void Text(std::string_view s) {
    // Hashing the length first keeps "ab" then "c" apart from "a" then "bc".
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Paint(const Color& c) { Bytes(&c, sizeof c); }
  // A float to a step of 1/`per`: pixels to the nearest one, factors finer.
  void Step(float v, float per) { Int(std::isfinite(v) ? std::llround(v * per) : 0); }
};

}  // namespace

uint64_t FrameKey(const Scene& scene, int width, int height, DrawList& scratch) {
  Digest d;
  d.Int(width);
  d.Int(height);
  // Below one pixel the key rests on the size alone, and scratch keeps its earlier contents.
  if (width < 1 || height < 1) return d.h;
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  CollectDrawList(scene, scratch);
  Scene& readable = const_cast<Scene&>(scene);  // camera lookup only reads
  for (bool ui : {false, true}) {
    Camera* camera = FindCamera(readable, ui ? Layer::UI : Layer::World);
    ViewRect v = camera ? camera->View({W, H}) : ComputeView({0, 0}, {640, 960}, 1, {W, H});
    if (!(v.width > 0) || !(v.height > 0)) continue;
    // Scene units to pixels, as the renderer maps them.
    float sx = W / v.width, sy = H / v.height;
    d.Step(camera ? camera->textScale : 1.0f, 1000);
    // Depth is not hashed itself; it counts through the order of the items.
    for (const DrawItem& item : scratch.Layer(ui)) {
      const Affine2& m = item.world;
      d.Step((m.tx - v.left) * sx, 1);
      d.Step((m.ty - v.bottom) * sy, 1);
      // Matrix factors need finer steps than positions: 1.0001 still rounds to 4096 like 1, while
      // 1.001 gives 4100.
      for (float f : {m.a, m.b, m.c, m.d}) d.Step(f, 4096);
      if (item.clip >= 0) {
        const WorldRect& r = scratch.clips[static_cast<size_t>(item.clip)];
        d.Step((r.left - v.left) * sx, 1), d.Step((r.right - v.left) * sx, 1);
        d.Step((r.bottom - v.bottom) * sy, 1), d.Step((r.top - v.bottom) * sy, 1);
      }
      if (const Sprite* s = item.sprite) {
        d.Text(s->sprite);
        d.Paint(s->color);
        d.Step(s->size.x, 64), d.Step(s->size.y, 64);
        // Packs three fields into one integer; they stay apart as long as mode and fill are each
        // below 16.
        d.Int(static_cast<int>(s->mode) | static_cast<int>(s->fill) << 4 | s->fillFromEnd << 8);
        d.Step(s->slice, 64);
        // With no fill the amount is replaced by a constant, so changing fillAmount then leaves
        // the key alone.
        d.Step(s->fill == FillMethod::None ? 1.0f : s->fillAmount, 4096);
      } else if (const Text* t = item.text) {
        d.Text(t->text);
        d.Paint(t->color);
        d.Paint(t->outlineColor);
        d.Step(t->fontSize, 64), d.Step(t->wrapWidth, 64), d.Step(t->lineSpacing, 1024);
        d.Step(t->outlineWidth, 64), d.Step(t->box.x, 64), d.Step(t->box.y, 64);
        d.Int(static_cast<int>(t->align) | static_cast<int>(t->anchor) << 4 | t->bold << 8 |
              t->outline << 9);
      }
    }
  }
  return d.h;
}

}  // namespace tolm
