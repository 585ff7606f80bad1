#pragma once
// Text labels rasterized with SDL2_ttf: rich-text runs laid out in lines (breaks, wrapping inside
// the label's width, alignment, anchor), an optional outline under the glyphs. One texture per
// label, cached while the label keeps its look; the label's alpha is applied when drawing, so a
// fade does not rasterize again. Part of the renderer; game code never sees it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace tolm {

class Text;
struct TextLayout;

// A label's laid-out block (its lines, without the outline) in scene units.
struct LabelSize {
  float width = 0, height = 0;
  int lines = 0;
};

struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;     // pixels
  float pivotX = 0, pivotY = 0;  // the label's position in the image, pixels from the top-left
};

class TextRenderer {
 public:
  // Without fonts (files empty or unreadable) nothing is drawn; ok() tells.
  TextRenderer(SDL_Renderer* renderer, const FontFiles& fonts);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool ok() const { return !regular_.empty(); }
  // The label rasterized at `pixels_per_unit`, `scale` times its size (the player's text size),
  // but growing no larger than `box` allows (scene units; 0 in a direction: no limit there) when
  // scale is over 1; null when it shows nothing. Positions keep mapping at `pixels_per_unit`.
  const TextImage* Get(const Text& text, float pixels_per_unit, float scale = 1, Vec2 box = {});
  // The laid-out block of a label at `pixels_per_unit` (rounded to pixels as drawn), in scene
  // units; needs no renderer, so the game's texts can be checked without a window.
  LabelSize Measure(const Text& text, float pixels_per_unit);
  // How many times its size a label is drawn at text size `scale` in `box` (see Get).
  float FittedScale(const Text& text, float pixels_per_unit, float scale, Vec2 box);
  // The same as an RGBA surface without a texture (caller frees it); null when empty.
  SDL_Surface* Rasterize(const Text& text, float pixels_per_unit, float* pivot_x, float* pivot_y);
  // Ends a frame: drops labels that were not drawn for a while.
  void EndFrame();
  size_t cachedLabels() const { return cache_.size(); }

 private:
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  TTF_Font* Font(bool bold, int pixels, int outline);
  bool Layout(const Text& text, float pixels_per_unit, TextLayout& out);

  SDL_Renderer* renderer_;
  FontFiles files_;
  std::string regular_, bold_;  // font files, read once
  bool bold_unreadable_ = false;
  std::unordered_map<uint64_t, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> cache_;
  uint64_t frame_ = 0;
  bool ttf_ = false;
};

}  // namespace tolm
