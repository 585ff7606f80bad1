/*
 * Turns a scene into batched SDL geometry calls. Render collects the draw list, then takes each
 * layer's items through its camera into pixels, making triangles from sprite meshes and quads from
 * label images. An item passes its texture and clip to Frame::Use before adding vertices, and Use
 * flushes what is pending when either differs. The Frame's buffers live on between frames, while
 * its texture and clip state starts afresh in each Render.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteMesh.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"

namespace tolm {

namespace {
constexpr Vec2 kDesign{640, 960};

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

// Per-frame scratch kept between frames to avoid allocations, and the current batch.
struct Renderer::Frame {
  DrawList list;
  std::vector<MeshVertex> mesh;
  std::vector<SDL_Vertex> vertices;
  SDL_Texture* texture = nullptr;
  bool clipped = false;
  SDL_Rect clip{};
  SDL_Renderer* sdl = nullptr;
  RenderStats* stats = nullptr;

  void Flush() {
    // An empty batch makes no call and is not counted.
    if (vertices.empty()) return;
    SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
    ++stats->batches;
    vertices.clear();
  }
  void Use(SDL_Texture* t, const SDL_Rect* rect) {
    // A null rect means unclipped. The first test catches clipping being switched on or off, the
    // second a different rectangle while it stays on.
    bool clip_changed = (rect != nullptr) != clipped || (rect && !SameRect(*rect, clip));
    // Pending vertices belong to the old texture and clip, so they must be sent before either
    // changes.
    if (t != texture || clip_changed) Flush();
    texture = t;
    if (clip_changed) {
      clipped = rect != nullptr;
      if (rect) clip = *rect;
      SDL_RenderSetClipRect(sdl, rect);
    }
  }
};

Renderer::Renderer(SDL_Renderer* renderer, const ArtLibrary& art, const FontFiles* fonts)
    : renderer_(renderer),
      atlas_(std::make_unique<SpriteAtlas>(renderer, art)),
      frame_(std::make_unique<Frame>()) {
  if (fonts) text_ = std::make_unique<TextRenderer>(renderer, *fonts);
  frame_->sdl = renderer_;
  // The Frame points into this object's stats_, which holds because a Renderer can be neither
  // copied nor moved.
  frame_->stats = &stats_;
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
Renderer::~Renderer() = default;

void Renderer::Render(const Scene& scene, int width, int height) {
  stats_ = {};
  Frame& f = *frame_;
  // Must match the SDL clip reset below; a remembered rectangle from the last frame could make Use
  // skip setting it again.
  f.texture = nullptr;
  f.clipped = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
  SDL_RenderClear(renderer_);
  if (width < 1 || height < 1) return;
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  // The smaller factor wins: a 1280 x 960 target gives 2 and 1, so the scale is 1.
  pixel_scale_ = std::min(W / kDesign.x, H / kDesign.y);
  atlas_->SetPixelScale(pixel_scale_);

  CollectDrawList(scene, f.list);
  Scene& readable = const_cast<Scene&>(scene);  // camera lookup only reads
  for (bool ui : {false, true}) {
    const std::vector<DrawItem>& items = f.list.Layer(ui);
    if (items.empty()) continue;
    Camera* camera = FindCamera(readable, ui ? Layer::UI : Layer::World);
    ViewRect v = camera ? camera->View({W, H}) : ComputeView({0, 0}, kDesign, 1, {W, H});
    if (!(v.width > 0) || !(v.height > 0)) continue;
    // World units to pixels, y down.
    Affine2 view;
    view.a = W / v.width;
    // World y points up and pixel y down. With bottom 0 and height 960 on a 960-pixel target,
    // world y 0 lands on 960 and world y 960 on 0.
    view.d = -H / v.height;
    view.tx = -v.left * view.a;
    view.ty = H + v.bottom * H / v.height;
    float ppu = H / v.height;

    for (const DrawItem& item : items) {
      SDL_Rect clip_px;
      const SDL_Rect* clip = nullptr;
      if (item.clip >= 0) {
        const WorldRect& r = f.list.clips[static_cast<size_t>(item.clip)];
        if (r.Empty()) continue;
        // Rounds outward to keep partly covered pixels: edges at 10.3 and 20.2 become 10 and 21.
        float x0 = std::floor((r.left - v.left) * view.a),
              x1 = std::ceil((r.right - v.left) * view.a);
        float y0 = std::floor(H - (r.top - v.bottom) * ppu),
              y1 = std::ceil(H - (r.bottom - v.bottom) * ppu);
        // Cutting to the target before the casts keeps the values of a huge clip within int range.
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f), x1 = std::min(x1, W),
        y1 = std::min(y1, H);
        if (x1 <= x0 || y1 <= y0) continue;
        clip_px = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                   static_cast<int>(y1 - y0)};
        clip = &clip_px;
      }
      Affine2 m = view.Then(item.world);
      if (item.sprite) {
        const Sprite& s = *item.sprite;
        const AtlasRegion* region = atlas_->Find(s.sprite);
        if (!region) continue;
        // Only a size of zero both ways selects the natural size; a single zero is used as given.
        Vec2 drawn = (s.size.x != 0 || s.size.y != 0) ? s.size : region->natural;
        f.mesh.clear();
        BuildSpriteMesh(s, drawn, region->natural, f.mesh);
        if (f.mesh.empty()) continue;
        f.Use(region->texture, clip);
        SDL_Color color{s.color.r, s.color.g, s.color.b, s.color.a};
        float du = region->u1 - region->u0, dv = region->v1 - region->v0;
        for (const MeshVertex& mv : f.mesh) {
          Vec2 p = m.Apply(mv.pos);
          // Mesh uv is relative to the region: 0.5 in a region from 0.25 to 0.5 becomes 0.375.
          f.vertices.push_back(
              {{p.x, p.y}, color, {region->u0 + mv.uv.x * du, region->v0 + mv.uv.y * dv}});
        }
        ++stats_.sprites;
      } else if (item.text && text_) {
        const Text& t = *item.text;
        // The determinant is the area factor, so its root is a mean scale: 2 by 8 gives 4. fabs
        // admits mirrored labels.
        float scale = std::sqrt(std::fabs(item.world.Determinant()));
        // Skips collapsed labels and NaN, and keeps the divisions by tppu below away from a zero
        // scale.
        if (!(scale > 1e-4f)) continue;
        float tppu = ppu * scale;
        float text_scale = camera ? camera->textScale : 1.0f;
        const TextImage* image = text_scale == 1.0f
                                     ? text_->Get(t, tppu)
                                     : text_->Get(t, tppu, text_scale, TextBox(t));
        if (!image) continue;
        // The image in the label's own units, its pivot at the object.
        float l = -image->pivotX / tppu,
              r = (static_cast<float>(image->width) - image->pivotX) / tppu;
        float top = image->pivotY / tppu,
              b = -(static_cast<float>(image->height) - image->pivotY) / tppu;
        Vec2 c[4] = {m.Apply({l, top}), m.Apply({r, top}), m.Apply({r, b}), m.Apply({l, b})};
        // Unrotated labels land on whole pixels, one texel per pixel, so they stay sharp.
        if (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f) {
          // One shift, taken from the top-left corner, moves all four and so keeps the size: a
          // corner at (10.4, 20.7) moves by (-0.4, 0.3).
          float dx = std::round(c[0].x) - c[0].x, dy = std::round(c[0].y) - c[0].y;
          for (Vec2& p : c) p = {p.x + dx, p.y + dy};
        }
        f.Use(image->texture, clip);
        // White leaves the image's own colours unchanged; only the label's alpha is applied here.
        SDL_Color color{255, 255, 255, t.color.a};
        SDL_Vertex q[4] = {{{c[0].x, c[0].y}, color, {0, 0}},
                           {{c[1].x, c[1].y}, color, {1, 0}},
                           {{c[2].x, c[2].y}, color, {1, 1}},
                           {{c[3].x, c[3].y}, color, {0, 1}}};
        // Flush passes no index list, so the quad is written out as two triangles sharing corners
        // 0 and 2.
        for (int i : {0, 1, 2, 0, 2, 3}) f.vertices.push_back(q[i]);
        ++stats_.labels;
      }
    }
  }
  // No later Use will send the last batch, and it must go out while its clip is still set.
  f.Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (text_) text_->EndFrame();
}

}  // namespace tolm
