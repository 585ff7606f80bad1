#pragma once
// Splitting an outline into convex pieces that Box2D can hold (at most 8 vertices each).
#include <vector>

#include "platform/core/Math.h"

namespace tolm {

using Outline = std::vector<Vec2>;

struct ConvexPieces {
  std::vector<Outline> pieces;  // counter-clockwise, convex, at most `max_vertices` each
  bool approximated = false;    // the outline crossed itself; its convex hull stands in for it
};

// Removes repeated and collinear points, orients the outline counter-clockwise and cuts it into
// convex pieces (ear clipping, then merging neighbours while they stay convex). An outline with
// less than three distinct points or no area gives no pieces.
ConvexPieces DecomposeConvex(const Outline& outline, int max_vertices = 8);

// The convex hull, counter-clockwise, collinear points dropped.
Outline ConvexHull(Outline points);

// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(const Outline& outline);

}  // namespace tolm
