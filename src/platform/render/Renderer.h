#pragma once
// Draws a scene with SDL's renderer: the world layer through the world camera, then the UI layer
// through the UI camera on top (a layer without a camera is seen as a camera at (0, 0) with the
// 640 x 960 reference would see it). Sprites come from the atlas, labels from the text cache;
// consecutive draws from one texture go to the GPU as one batch. Rendering reads the scene only.
// The platform (window, screenshots, benchmarks) uses this; game code never includes it.
#include <memory>

#include "platform/core/Math.h"

struct SDL_Renderer;

namespace tolm {

class ArtLibrary;
class Scene;
class SpriteAtlas;
class TextRenderer;
struct FontFiles;

struct RenderStats {
  int sprites = 0, labels = 0;  // drawn in the last frame
  int batches = 0;              // geometry calls in the last frame
};

class Renderer {
 public:
  // `fonts` null: labels are not drawn.
  Renderer(SDL_Renderer* renderer, const ArtLibrary& art, const FontFiles* fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetClearColor(Color color) { clear_ = color; }
  // Clears and draws the scene into the renderer's current target of width x height pixels.
  // A target under one pixel either way draws nothing.
  void Render(const Scene& scene, int width, int height);
  // Pixels per scene unit of the design area on the last target (what sprites rasterize at).
  float pixelScale() const { return pixel_scale_; }

  SpriteAtlas& atlas() { return *atlas_; }
  TextRenderer* text() { return text_.get(); }
  const RenderStats& stats() const { return stats_; }

 private:
  struct Frame;
  SDL_Renderer* renderer_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<Frame> frame_;
  Color clear_{16, 40, 64, 255};
  float pixel_scale_ = 1;
  RenderStats stats_;
};

}  // namespace tolm
