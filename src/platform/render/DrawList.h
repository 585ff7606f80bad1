#pragma once
// What a frame draws, in order. Per layer, every shown sprite and label sorted by world z, farther
// (larger z) first; equal z keeps tree order, so later siblings and children draw on top. A
// ClipRect on an ancestor clips the item; nested clips intersect.
#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"

namespace tolm {

class Scene;
class Sprite;
class Text;

// An axis-aligned rectangle in world units.
struct WorldRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Empty() const { return !(right > left) || !(top > bottom); }
};

struct DrawItem {
  const Sprite* sprite = nullptr;  // exactly one of sprite and text is set
  const Text* text = nullptr;
  Affine2 world;  // the object's world matrix
  int clip = -1;  // index into DrawList::clips, or -1
};

struct DrawList {
  std::vector<DrawItem> world, ui;
  std::vector<WorldRect> clips;
  const std::vector<DrawItem>& Layer(bool ui_layer) const { return ui_layer ? ui : world; }
};

// Fills `out` from the scene; reads the scene only.
void CollectDrawList(const Scene& scene, DrawList& out);

// A digest of what a frame of width x height pixels would show: every drawn picture and label
// with its look, its place on screen to the nearest pixel, its clip, and the cameras' text size.
// Two frames with the same key look the same (up to movement under a pixel), so the second need
// not be drawn. `scratch` is reused between calls.
uint64_t FrameKey(const Scene& scene, int width, int height, DrawList& scratch);

}  // namespace tolm
