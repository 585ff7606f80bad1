#include "platform/render/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/FileBytes.h"

namespace tolm {

namespace {

constexpr int kPad = 1;  // each picture's edge pixels repeated once around it
// The longest side of any raster: a whale on a 4K screen would otherwise take 70 MB of texture;
// drawn a little softer it still fills the screen sharply enough.
constexpr int kMaxSide = 4096;

SDL_Texture* MakeTexture(SDL_Renderer* r, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    LogError("cannot make a {} x {} texture: {}", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// The picture with its border pixels repeated kPad times outward, so that filtering at a
// picture's edge (tiles, slices) never reads a neighbour in the page.
std::vector<uint32_t> Extruded(const SDL_Surface* s) {
  int w = s->w + 2 * kPad, h = s->h + 2 * kPad;
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    int sy = std::clamp(y - kPad, 0, s->h - 1);
    auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + sy * s->pitch);
    for (int x = 0; x < w; ++x)
      out[static_cast<size_t>(y) * w + x] = row[std::clamp(x - kPad, 0, s->w - 1)];
  }
  return out;
}

double MsSince(uint64_t start) {
  return 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

float QuantizePixelScale(float pixels_per_unit) {
  if (!(pixels_per_unit > 0)) return 0.25f;
  return std::clamp(std::ceil(pixels_per_unit * 4.0f - 1e-3f) / 4.0f, 0.25f, 8.0f);
}

struct SpriteAtlas::Page {
  SDL_Texture* texture = nullptr;
  int side = 0;
  stbrp_context context;
  std::vector<stbrp_node> nodes;
};

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const ArtLibrary& art)
    : renderer_(renderer), art_(art) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    max_texture_ = std::min({info.max_texture_width, info.max_texture_height, kMaxSide});
  page_size_ = std::min(page_size_, max_texture_);
}

SpriteAtlas::~SpriteAtlas() {
  Clear();
}

void SpriteAtlas::Clear() {
  for (auto& p : pages_) SDL_DestroyTexture(p->texture);
  for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
  pages_.clear();
  own_.clear();
  // Names without art stay remembered, so they are not reported again after a resize.
  for (auto it = regions_.begin(); it != regions_.end();)
    it = it->second ? regions_.erase(it) : std::next(it);
  stats_ = {};
}

void SpriteAtlas::SetPixelScale(float pixels_per_unit) {
  float q = QuantizePixelScale(pixels_per_unit);
  if (q == scale_) return;
  Clear();
  scale_ = q;
}

bool SpriteAtlas::Place(int w, int h, int& page, int& x, int& y) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (size_t i = 0; i < pages_.size(); ++i) {
      stbrp_rect rect{};
      rect.w = w;
      rect.h = h;
      if (stbrp_pack_rects(&pages_[i]->context, &rect, 1) && rect.was_packed) {
        page = static_cast<int>(i);
        x = rect.x;
        y = rect.y;
        return true;
      }
    }
    if (attempt == 1) break;
    auto p = std::make_unique<Page>();
    // Mesa makes a 1024² texture in about 2 ms but a 2048² one in 30: at small pixel scales the
    // first page (what the first frame needs) is small, so that frame comes quickly.
    p->side = pages_.empty() && scale_ <= 1.25f ? std::min(1024, page_size_) : page_size_;
    p->texture = MakeTexture(renderer_, p->side, p->side);
    if (!p->texture) return false;
    // The page is never cleared (that would cost a 16 MB upload): drawing samples each picture
    // at most half a texel into its own repeated border, never the undefined gaps.
    p->nodes.resize(static_cast<size_t>(p->side));
    stbrp_init_target(&p->context, p->side, p->side, p->nodes.data(),
                      static_cast<int>(p->nodes.size()));
    pages_.push_back(std::move(p));
    ++stats_.pages;
  }
  return false;
}

std::unique_ptr<AtlasRegion> SpriteAtlas::Rasterize(std::string_view name) {
  const std::filesystem::path* file = art_.File(name);
  if (!file) return nullptr;  // the library has said why
  Vec2 natural = art_.NaturalSize(name).value_or(Vec2{});
  uint64_t start = SDL_GetPerformanceCounter();
  float scale = scale_;
  // A picture bigger than the GPU allows (or kMaxSide) is rasterized at the largest size that fits.
  float longest = std::max(natural.x, natural.y) * scale;
  if (longest > max_texture_) scale *= max_texture_ / longest;
  int w = std::max(1, static_cast<int>(std::lround(natural.x * scale)));
  int h = std::max(1, static_cast<int>(std::lround(natural.y * scale)));
  std::string svg = ReadFileBytes(*file);
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) {
    LogError("cannot rasterize the SVG {}: {}", file->string(), IMG_GetError());
    return nullptr;
  }
  SDL_Surface* surface = raw;
  if (raw->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!surface) return nullptr;
  }
  auto region = std::make_unique<AtlasRegion>();
  region->natural = natural;
  region->width = surface->w;
  region->height = surface->h;
  int pw = surface->w + 2 * kPad, ph = surface->h + 2 * kPad;
  int page = -1, x = 0, y = 0;
  bool shared = pw <= page_size_ / 2 && ph <= page_size_ / 2 && Place(pw, ph, page, x, y);
  if (shared) {
    std::vector<uint32_t> pixels = Extruded(surface);
    SDL_Rect dst{x, y, pw, ph};
    SDL_Texture* t = pages_[static_cast<size_t>(page)]->texture;
    SDL_UpdateTexture(t, &dst, pixels.data(), pw * 4);
    float inv = 1.0f / static_cast<float>(pages_[static_cast<size_t>(page)]->side);
    region->texture = t;
    region->u0 = (x + kPad) * inv;
    region->v0 = (y + kPad) * inv;
    region->u1 = (x + kPad + surface->w) * inv;
    region->v1 = (y + kPad + surface->h) * inv;
  } else {
    SDL_Texture* t = MakeTexture(renderer_, surface->w, surface->h);
    if (t) {
      SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch);
      own_.push_back(t);
      ++stats_.own;
    }
    region->texture = t;
  }
  SDL_FreeSurface(surface);
  if (!region->texture) return nullptr;
  ++stats_.rasterized;
  stats_.rasterMs += MsSince(start);
  return region;
}

const AtlasRegion* SpriteAtlas::Find(std::string_view name) {
  auto it = regions_.find(name);
  if (it == regions_.end()) it = regions_.emplace(std::string(name), Rasterize(name)).first;
  return it->second.get();
}

}  // namespace tolm
