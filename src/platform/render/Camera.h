#pragma once
// A 2D camera: the view covers a reference size in scene units whose lower-left corner is the
// camera object's position, magnified by `zoom` around the view's centre. A screen of another
// shape sees more around the reference area (wider or taller), never less.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace tolm {

struct ViewRect {
  float left = 0, bottom = 0, width = 0, height = 0;
};

class Camera : public Component {
 public:
  Vec2 referenceSize{640, 960};
  float zoom = 1;
  Layer layer = Layer::World;  // which objects this camera draws and hit-tests
  // Labels seen through this camera are drawn this many times their size (the player's text
  // size); above 1 each grows only as far as its box (TextBox) allows.
  float textScale = 1;

  // The world area visible on a screen of `screen` pixels.
  ViewRect View(Vec2 screen) const;
  // Screen pixels (origin lower-left) to world units, and back.
  Vec2 ScreenToWorld(Vec2 screen_point, Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world_point, Vec2 screen) const;
};

// The view of a camera whose lower-left corner is `corner`: the reference area, widened or
// heightened to the screen's shape, magnified by `zoom` around its centre. A degenerate screen
// (under 1 pixel either way) keeps the reference shape.
ViewRect ComputeView(Vec2 corner, Vec2 reference, float zoom, Vec2 screen);

// The scene's camera for a layer: the first shown camera that sees it, or null.
Camera* FindCamera(Scene& scene, Layer layer);

}  // namespace tolm
