#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"

namespace tolm {

namespace {

struct Quad {
  float x0, y0, x1, y1;  // bottom-left and top-right in sprite space
  float u0, v0, u1, v1;  // uv at the top-left and bottom-right corners
};

// Keeps the points where a*x + b*y + c >= 0.
struct HalfPlane {
  float a, b, c;
  float At(Vec2 p) const { return a * p.x + b * p.y + c; }
};

// A convex region of the fill: the intersection of its half-planes.
using Region = std::vector<HalfPlane>;

constexpr int kMaxTiles = 4096;  // a tiny tile on a huge area draws stretched instead

void SlicedQuads(Vec2 drawn, Vec2 natural, float slice, std::vector<Quad>& quads) {
  float w = drawn.x, h = drawn.y;
  // Corners keep their size; a sprite smaller than two borders shrinks them to fit.
  float bx = std::min(slice, w * 0.5f), by = std::min(slice, h * 0.5f);
  float ub = natural.x > 0 ? std::min(slice / natural.x, 0.5f) : 0;
  float vb = natural.y > 0 ? std::min(slice / natural.y, 0.5f) : 0;
  float xs[4] = {-w * 0.5f, -w * 0.5f + bx, w * 0.5f - bx, w * 0.5f};
  float us[4] = {0, ub, 1 - ub, 1};
  float ys[4] = {-h * 0.5f, -h * 0.5f + by, h * 0.5f - by, h * 0.5f};
  float vs[4] = {1, 1 - vb, vb, 0};  // v runs downwards
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      quads.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j]});
    }
}

bool TiledQuads(Vec2 drawn, Vec2 natural, std::vector<Quad>& quads) {
  if (natural.x <= 0 || natural.y <= 0) return false;
  float nx = std::ceil(drawn.x / natural.x), ny = std::ceil(drawn.y / natural.y);
  if (nx * ny > kMaxTiles) return false;
  // Tiles start at the bottom-left corner; the last column and row are cut.
  float left = -drawn.x * 0.5f, bottom = -drawn.y * 0.5f;
  for (int j = 0; j < static_cast<int>(ny); ++j)
    for (int i = 0; i < static_cast<int>(nx); ++i) {
      float x0 = left + i * natural.x, y0 = bottom + j * natural.y;
      float x1 = std::min(x0 + natural.x, drawn.x * 0.5f),
            y1 = std::min(y0 + natural.y, drawn.y * 0.5f);
      float fu = (x1 - x0) / natural.x, fv = (y1 - y0) / natural.y;
      quads.push_back({x0, y0, x1, y1, 0, 1 - fv, fu, 1});
    }
  return true;
}

// The fill as convex regions; empty means nothing is drawn, `whole` that nothing is cut.
std::vector<Region> FillRegions(const Sprite& s, Vec2 drawn, bool& whole) {
  whole = false;
  float amount = s.fillAmount;
  if (s.fill == FillMethod::None || amount >= 1) {
    whole = true;
    return {};
  }
  if (!(amount > 0)) return {};
  float w = drawn.x, h = drawn.y;
  switch (s.fill) {
    case FillMethod::Horizontal:
      // From the left: x <= -w/2 + amount*w; from the right: x >= w/2 - amount*w.
      if (s.fillFromEnd) return {{{1, 0, -(w * 0.5f - amount * w)}}};
      return {{{-1, 0, -w * 0.5f + amount * w}}};
    case FillMethod::Vertical:
      if (s.fillFromEnd) return {{{0, 1, -(h * 0.5f - amount * h)}}};
      return {{{0, -1, -h * 0.5f + amount * h}}};
    case FillMethod::Radial360: {
      // Clockwise from the top (counter-clockwise when filling from the end), in wedges of at most
      // a quarter turn so that each wedge is convex.
      constexpr float kTwoPi = 6.28318530717958647692f;
      float end = amount * kTwoPi;
      float mirror = s.fillFromEnd ? -1.0f : 1.0f;
      std::vector<Region> regions;
      for (float a0 = 0; a0 < end; a0 += kTwoPi / 4) {
        float a1 = std::min(end, a0 + kTwoPi / 4);
        Vec2 d0{mirror * std::sin(a0), std::cos(a0)}, d1{mirror * std::sin(a1), std::cos(a1)};
        // Clockwise of d0: cross(d0, p) <= 0; counter-clockwise of d1: cross(d1, p) >= 0.
        // Mirrored, the wedge runs the other way round: both sides flip.
        HalfPlane after{mirror * d0.y, -mirror * d0.x, 0}, before{-mirror * d1.y, mirror * d1.x, 0};
        regions.push_back({after, before});
      }
      return regions;
    }
    case FillMethod::None:
      break;
  }
  whole = true;
  return {};
}

void Emit(const std::vector<MeshVertex>& poly, std::vector<MeshVertex>& out) {
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    out.push_back(poly[0]);
    out.push_back(poly[i]);
    out.push_back(poly[i + 1]);
  }
}

// Sutherland-Hodgman against one half-plane; uv follows position linearly.
void Clip(const std::vector<MeshVertex>& in, const HalfPlane& hp, std::vector<MeshVertex>& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const MeshVertex& a = in[i];
    const MeshVertex& b = in[(i + 1) % in.size()];
    float fa = hp.At(a.pos), fb = hp.At(b.pos);
    if (fa >= 0) out.push_back(a);
    if ((fa >= 0) != (fb >= 0)) {
      float t = fa / (fa - fb);
      out.push_back({{a.pos.x + (b.pos.x - a.pos.x) * t, a.pos.y + (b.pos.y - a.pos.y) * t},
                     {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}});
    }
  }
}

}  // namespace

void BuildSpriteMesh(const Sprite& s, Vec2 drawn, Vec2 natural, std::vector<MeshVertex>& out) {
  if (!(drawn.x > 0) || !(drawn.y > 0)) return;
  std::vector<Quad> quads;
  bool tiled = s.mode == SpriteMode::Tiled && TiledQuads(drawn, natural, quads);
  if (!tiled) {
    if (s.mode == SpriteMode::Sliced && s.slice > 0)
      SlicedQuads(drawn, natural, s.slice, quads);
    else
      quads.push_back(
          {-drawn.x * 0.5f, -drawn.y * 0.5f, drawn.x * 0.5f, drawn.y * 0.5f, 0, 0, 1, 1});
  }
  bool whole = false;
  std::vector<Region> regions = FillRegions(s, drawn, whole);
  std::vector<MeshVertex> poly, scratch;
  for (const Quad& q : quads) {
    std::vector<MeshVertex> corners = {{{q.x0, q.y0}, {q.u0, q.v1}},
                                       {{q.x1, q.y0}, {q.u1, q.v1}},
                                       {{q.x1, q.y1}, {q.u1, q.v0}},
                                       {{q.x0, q.y1}, {q.u0, q.v0}}};
    if (whole) {
      Emit(corners, out);
      continue;
    }
    for (const Region& region : regions) {
      poly = corners;
      for (const HalfPlane& hp : region) {
        Clip(poly, hp, scratch);
        poly.swap(scratch);
        if (poly.size() < 3) break;
      }
      if (poly.size() >= 3) Emit(poly, out);
    }
  }
}

}  // namespace tolm
