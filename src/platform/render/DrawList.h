#pragma once
// What a frame draws, in order. Per layer, every shown sprite and label sorted by world z, farther
// (larger z) first; equal z keeps tree order, so later siblings and children draw on top. A
// ClipRect on an ancestor clips the item; nested clips intersect.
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

}  // namespace tolm
