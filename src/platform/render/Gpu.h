#pragma once
// Making SDL renderers and reading pictures back. A window gets SDL's accelerated renderer (OpenGL
// or GLES2); screenshots, render tests and benchmarks draw without a window through the offscreen
// video driver with GLES2 on Mesa (EGL). SDL's software renderer is only the fallback.
// The platform uses this; game code never includes it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tolm {

// RGBA pixels, top row first.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The pixel at column x and row y counted from the top; black outside.
  Color At(int x, int y) const;
};

// Flags for SDL_CreateWindow that suit CreateRenderer; for GLES2 it asks SDL for an ES 2.0
// context up front, so the window is not made again (and the GL library not reloaded) later.
uint32_t PrepareRendererWindow(bool gles);
// The accelerated renderer for the window (GLES2 when `gles`), else the software one, logging
// which; null when there is neither.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool gles, bool vsync);
// "opengles2 (llvmpipe (LLVM 15.0.6, 256 bits))": the SDL renderer and, for GL, the GPU.
std::string DescribeRenderer(SDL_Renderer* renderer);
bool IsSoftwareRenderer(SDL_Renderer* renderer);
// The renderer's current target, read back.
Image ReadPixels(SDL_Renderer* renderer, int width, int height);
// Writes a PNG; false with an error line naming the file when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file);

// A renderer with no window on screen, for pictures and measurements.
class OffscreenRenderer {
 public:
  // Null (with an error line) when SDL's video cannot start.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  std::string description() const { return DescribeRenderer(renderer_); }
  bool software() const { return IsSoftwareRenderer(renderer_); }
  // Draws into a texture of this size from now on (sizes other than the window's).
  bool UseTarget(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Image Read() const { return ReadPixels(renderer_, width_, height_); }

 private:
  OffscreenRenderer() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace tolm
