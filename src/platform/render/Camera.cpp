/*
 * Works out which world rectangle a camera shows and converts points between that rectangle and
 * the screen. Both conversions go through View, which hands the object's position to ComputeView,
 * so they undo each other on a screen of at least one pixel each way. FindCamera walks the scene
 * and keeps the first match.
 */
#include "platform/render/Camera.h"

#include "platform/core/Scene.h"

namespace tolm {

ViewRect ComputeView(Vec2 corner, Vec2 reference, float zoom, Vec2 screen) {
  float w = reference.x, h = reference.y;
  // A degenerate window (minimised, 1 x 1) keeps the reference shape.
  if (screen.x >= 1 && screen.y >= 1 && w > 0 && h > 0) {
    float aspect = screen.x / screen.y;
    // With a 640 x 960 reference, a 1920 x 960 screen has aspect 2 against 0.667, so w grows to
    // 1920 and h stays 960.
    if (aspect > w / h)
      w = h * aspect;
    else
      h = w / aspect;
  }
  float z = zoom > 0 ? zoom : 1;
  float cx = corner.x + reference.x * 0.5f, cy = corner.y + reference.y * 0.5f;
  return {cx - w * 0.5f / z, cy - h * 0.5f / z, w / z, h / z};
}

ViewRect Camera::View(Vec2 screen) const {
  Vec3 corner = const_cast<Camera*>(this)->transform().position();
  return ComputeView(corner.xy(), referenceSize, zoom, screen);
}

Vec2 Camera::ScreenToWorld(Vec2 p, Vec2 screen) const {
  ViewRect v = View(screen);
  if (screen.x < 1 || screen.y < 1) return {v.left, v.bottom};
  return {v.left + p.x / screen.x * v.width, v.bottom + p.y / screen.y * v.height};
}

Vec2 Camera::WorldToScreen(Vec2 p, Vec2 screen) const {
  ViewRect v = View(screen);
  if (v.width <= 0 || v.height <= 0) return {0, 0};
  return {(p.x - v.left) / v.width * screen.x, (p.y - v.bottom) / v.height * screen.y};
}

Camera* FindCamera(Scene& scene, Layer layer) {
  Camera* found = nullptr;
  scene.ForEachObject([&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    if (auto* c = o.GetComponent<Camera>(); c && c->enabled() && c->layer == layer) found = c;
  });
  return found;
}

}  // namespace tolm
