#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace tolm {

namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// The turn at b on the way a -> b -> c, relative to the edge lengths, so that the tolerance
// means the same for a 10-unit shell and a 1,500-unit whale.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 e1 = b - a, e2 = c - b;
  float scale = e1.Length() * e2.Length();
  return scale > 0 ? Cross(e1, e2) / scale : 0.0f;
}

constexpr float kStraight = 1e-5f;  // |sin| of a turn that counts as no turn at all

Outline Clean(const Outline& in) {
  float extent = 0;
  for (Vec2 p : in) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  float weld = std::max(extent, 1.0f) * 1e-5f;
  Outline out;
  for (Vec2 p : in)
    if (out.empty() || (p - out.back()).Length() > weld) out.push_back(p);
  while (out.size() > 1 && (out.front() - out.back()).Length() <= weld) out.pop_back();
  // Drop points where the outline runs straight on or doubles back on itself (a spike of no
  // area), until none is left: removing one can straighten its neighbour.
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      Vec2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
      if (std::fabs(Turn(a, b, c)) <= kStraight) {
        out.erase(out.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return out;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that no ear swallows a
  // vertex that touches it.
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping over indices of a counter-clockwise outline; false when no ear can be found (the
// outline crosses itself).
bool Triangulate(const Outline& pts, std::vector<std::vector<int>>& triangles) {
  std::vector<int> left(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) left[i] = static_cast<int>(i);
  while (left.size() > 3) {
    bool clipped = false;
    size_t n = left.size();
    for (size_t i = 0; i < n; ++i) {
      int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (Turn(a, b, c) <= kStraight) continue;  // reflex or flat: not an ear
      bool empty = true;
      for (int k : left) {
        if (k == ia || k == ib || k == ic) continue;
        Vec2 p = pts[k];
        if (p == a || p == b || p == c) continue;
        if (InsideTriangle(p, a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({ia, ib, ic});
      left.erase(left.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) return false;
  }
  if (Turn(pts[left[0]], pts[left[1]], pts[left[2]]) > kStraight)
    triangles.push_back({left[0], left[1], left[2]});
  return true;
}

bool Convex(const Outline& pts, const std::vector<int>& poly) {
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i)
    if (Turn(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]]) < -kStraight)
      return false;
  return true;
}

// Drops vertices where the polygon runs straight on (left at the seam of a merge).
void DropStraight(const Outline& pts, std::vector<int>& poly) {
  for (size_t i = 0; i < poly.size() && poly.size() > 3;) {
    size_t n = poly.size();
    if (std::fabs(Turn(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]])) <=
        kStraight)
      poly.erase(poly.begin() + static_cast<long>(i));
    else
      ++i;
  }
}

// Joins two counter-clockwise pieces across a shared edge; empty when they share none.
std::vector<int> Join(const std::vector<int>& a, const std::vector<int>& b) {
  size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    int u = a[i], v = a[(i + 1) % na];
    for (size_t k = 0; k < nb; ++k) {
      if (b[k] != v || b[(k + 1) % nb] != u) continue;
      std::vector<int> out;
      for (size_t s = 0; s < na; ++s) out.push_back(a[(i + 1 + s) % na]);  // v ... u
      for (size_t s = 2; s < nb; ++s) out.push_back(b[(k + s) % nb]);      // after u ... before v
      return out;
    }
  }
  return {};
}

// Whether two edges that share no end point cross or touch.
bool EdgesMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) &&
         ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0) && std::min(a.x, b.x) <= std::max(c.x, d.x) &&
         std::min(c.x, d.x) <= std::max(a.x, b.x) && std::min(a.y, b.y) <= std::max(c.y, d.y) &&
         std::min(c.y, d.y) <= std::max(a.y, b.y);
}

bool CrossesItself(const Outline& pts) {
  size_t n = pts.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t k = i + 2; k < n; ++k) {
      if (i == 0 && k == n - 1) continue;  // neighbours through the closing edge
      if (EdgesMeet(pts[i], pts[(i + 1) % n], pts[k], pts[(k + 1) % n])) return true;
    }
  return false;
}

}  // namespace

float SignedArea2(const Outline& o) {
  float sum = 0;
  for (size_t i = 0; i < o.size(); ++i) sum += Cross(o[i], o[(i + 1) % o.size()]);
  return sum;
}

Outline ConvexHull(Outline p) {
  std::sort(p.begin(), p.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  Outline hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], p[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 1] - hull[k - 2], p[i - 1] - hull[k - 2]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

ConvexPieces DecomposeConvex(const Outline& outline, int max_vertices) {
  ConvexPieces result;
  size_t max_n = static_cast<size_t>(std::max(max_vertices, 3));
  Outline pts = Clean(outline);
  if (pts.size() < 3) return result;
  if (CrossesItself(pts)) {
    result.approximated = true;
    pts = ConvexHull(pts);
    if (pts.size() < 3) return result;
  }
  if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (SignedArea2(pts) <= 0) return result;

  std::vector<int> all(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) all[i] = static_cast<int>(i);
  std::vector<std::vector<int>> polys;
  if (Convex(pts, all)) {
    if (pts.size() <= max_n) {
      result.pieces.push_back(pts);
      return result;
    }
  }
  if (!Triangulate(pts, polys)) {
    // Rounding can leave a nearly crossing outline without ears; its hull stands in for it.
    result.approximated = true;
    pts = ConvexHull(pts);
    polys.clear();
    if (pts.size() < 3) return result;
    if (pts.size() <= max_n) {
      result.pieces.push_back(pts);
      return result;
    }
    Triangulate(pts, polys);  // a convex outline always has ears
  }

  // Merge neighbours while the union stays convex and small enough (Hertel-Mehlhorn, greedy).
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < polys.size() && !merged; ++i)
      for (size_t k = i + 1; k < polys.size() && !merged; ++k) {
        std::vector<int> joined = Join(polys[i], polys[k]);
        if (joined.empty()) continue;
        DropStraight(pts, joined);
        if (joined.size() > max_n || !Convex(pts, joined)) continue;
        polys[i] = std::move(joined);
        polys.erase(polys.begin() + static_cast<long>(k));
        merged = true;
      }
  }
  for (auto& poly : polys) {
    Outline piece;
    for (int i : poly) piece.push_back(pts[i]);
    result.pieces.push_back(std::move(piece));
  }
  return result;
}

}  // namespace tolm
