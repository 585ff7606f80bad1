#pragma once
// Sprites rasterized on first use at the window's pixel scale and packed into atlas textures.
// Pages are 2048² (the first one 1024² up to 1.25 pixels per unit). Pictures up to 1024 pixels
// wide and tall share pages (stb_rect_pack); bigger ones (the whales, the backdrops at high
// scales) get a texture of their own, rasterized smaller only above 4096 pixels (or the GPU's
// largest texture).
// A change of pixel scale drops every raster, and sprites are rasterized again as they are drawn.
// Part of the renderer; game code never sees it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tolm {

class ArtLibrary;

struct AtlasRegion {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the picture's corners in the texture (0..1)
  int width = 0, height = 0;             // rasterized pixels
  Vec2 natural;                          // scene units
};

struct AtlasStats {
  int pages = 0;        // shared textures
  int own = 0;          // sprites with a texture of their own
  int rasterized = 0;   // sprites rasterized since the last scale change
  double rasterMs = 0;  // time spent rasterizing and uploading since then
};

class SpriteAtlas {
 public:
  SpriteAtlas(SDL_Renderer* renderer, const ArtLibrary& art);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Pixels per scene unit to rasterize at; quantized, and a new value drops every raster.
  void SetPixelScale(float pixels_per_unit);
  float pixelScale() const { return scale_; }
  // The sprite's region, rasterizing it now if needed. Null when the name has no SVG or the file
  // cannot be rasterized (each logged once, naming the sprite or the file).
  const AtlasRegion* Find(std::string_view name);
  // Drops every raster and texture.
  void Clear();
  const AtlasStats& stats() const { return stats_; }

 private:
  struct Page;
  bool Place(int w, int h, int& page, int& x, int& y);
  std::unique_ptr<AtlasRegion> Rasterize(std::string_view name);

  SDL_Renderer* renderer_;
  const ArtLibrary& art_;
  int page_size_ = 2048;
  int max_texture_ = 4096;
  float scale_ = 1;
  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<SDL_Texture*> own_;
  // Null entries remember sprites that cannot be drawn, so they are reported once.
  std::map<std::string, std::unique_ptr<AtlasRegion>, std::less<>> regions_;
  AtlasStats stats_;
};

// Pixels per scene unit rounded up to a quarter (at least 1/4), so that small resizes reuse
// rasters.
float QuantizePixelScale(float pixels_per_unit);

}  // namespace tolm
