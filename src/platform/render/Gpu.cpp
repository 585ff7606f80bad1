/*
 * Sets up SDL renderers, copies drawn pixels into an Image and writes Images as PNG files.
 * PrepareRendererWindow has to run before the window is made, because GL attributes affect only
 * windows created afterwards; CreateRenderer then takes that window. OffscreenRenderer joins these
 * steps and owns the window, the renderer, an optional target texture and one reference to SDL's
 * video subsystem.
 */
#include "platform/render/Gpu.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace tolm {

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color{0, 0, 0, 0};
  // Widening y first makes the offset a size_t computation. In an image 10 wide, pixel (2, 1)
  // starts at byte (10 + 2) * 4 = 48.
  const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

uint32_t PrepareRendererWindow(bool gles) {
  if (gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  }
  return SDL_WINDOW_OPENGL;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool gles, bool vsync) {
  if (gles) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r) {
    LogError("no accelerated renderer ({}); drawing with the software renderer, which is slow",
             SDL_GetError());
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!r) LogError("no renderer at all: {}", SDL_GetError());
  return r;
}

std::string DescribeRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
  std::string out = info.name;
  // The six-letter prefix matches both "opengl" and "opengles2". glGetString needs a current
  // context, hence the second test.
  if (std::strncmp(info.name, "opengl", 6) == 0 && SDL_GL_GetCurrentContext()) {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (const unsigned char* gpu = get ? get(kGlRenderer) : nullptr)
      out += " (" + std::string(reinterpret_cast<const char*>(gpu)) + ")";
  }
  return out;
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Image ReadPixels(SDL_Renderer* renderer, int width, int height) {
  Image image;
  if (width < 1 || height < 1) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  // RGBA32 means the bytes R, G, B, A in that order on either endianness, as At reads them; the
  // pitch leaves no gap between rows.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           width * 4) != 0) {
    LogError("cannot read the picture back: {}", SDL_GetError());
    // A fresh Image drops the size set above, so a failed read shows as 0 x 0 and not as a blank
    // picture.
    return {};
  }
  return image;
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
  // The surface borrows the image's pixels, so SDL_FreeSurface below leaves them to the Image.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) LogError("cannot write the picture {}: {}", file.string(), SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
  // The driver is chosen when video starts, so the hint must come first; if video already runs,
  // its driver stays and the call below adds a reference.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError("SDL video cannot start: {}", SDL_GetError());
    return nullptr;
  }
  // Made only once video has started: each early return from here on runs the destructor, whose
  // SDL_QuitSubSystem pairs the start above.
  std::unique_ptr<OffscreenRenderer> out(new OffscreenRenderer);
  out->width_ = width;
  out->height_ = height;
  out->window_ = SDL_CreateWindow("THE TOLM KING", 0, 0, width, height,
                                  SDL_WINDOW_HIDDEN | PrepareRendererWindow(true));
  if (!out->window_) {
    LogError("cannot make an offscreen window: {}", SDL_GetError());
    return nullptr;
  }
  out->renderer_ = CreateRenderer(out->window_, true, false);
  if (!out->renderer_) return nullptr;
  return out;
}

OffscreenRenderer::~OffscreenRenderer() {
  // The texture goes first because SDL_DestroyRenderer also frees its renderer's textures, which
  // would leave target_ dangling.
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenRenderer::UseTarget(int width, int height) {
  // Returns to the default target, so the texture destroyed next is not the bound one.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (target_) SDL_DestroyTexture(target_);
  target_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0) {
    LogError("cannot draw into a {} x {} texture: {}", width, height, SDL_GetError());
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace tolm
