// Outlines of any shape become convex pieces of at most 8 vertices that cover exactly the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/ConvexDecomposition.h"

namespace tolm {
namespace {

// Cuts known outlines with DecomposeConvex and checks the result in three ways: each piece is
// convex with 3 to 8 corners, the summed areas equal the outline's, and a grid of sample points
// gets the same answer from the pieces as from the outline. Cross supplies the turn test: it is
// positive when b lies counter-clockwise of a. The even-odd test accepts either winding, but
// InsideConvex needs counter-clockwise pieces. Outlines without area and a self-crossing one are
// tested apart.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Even-odd rule on the original outline.
bool InsideOutline(const Outline& o, Vec2 p) {
  bool in = false;
  // j trails i by one, so the pair is an edge, starting with the closing one. Comparing y with >
  // at both ends counts a shared corner once and skips level edges, which would divide by zero. In
  // a 10 by 10 square, (3, 5) is left of the right side only: one flip, inside.
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
    if ((o[i].y > p.y) != (o[j].y > p.y) &&
        p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
      in = !in;
  return in;
}

bool InsideConvex(const Outline& piece, Vec2 p) {
  // A point to the right of any edge is outside; one on an edge counts as inside. For the edge (0,
  // 0) to (10, 0), the point (3, -1) gives 10 × -1 = -10.
  for (size_t i = 0; i < piece.size(); ++i)
    if (Cross(piece[(i + 1) % piece.size()] - piece[i], p - piece[i]) < 0) return false;
  return true;
}

Outline Star(int points, float outer, float inner) {
  Outline o;
  for (int i = 0; i < 2 * points; ++i) {
    float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    float r = i % 2 ? inner : outer;
    o.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return o;
}

Outline Regular(int n, float r) {
  Outline o;
  for (int i = 0; i < n; ++i) {
    float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    o.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return o;
}

struct OutlineCase {
  const char* name;
  Outline outline;
  size_t max_pieces;  // a sanity bound, so that merging is known to happen
};

class Decompose : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(Decompose, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
  const OutlineCase& c = GetParam();
  ConvexPieces cut = DecomposeConvex(c.outline);
  ASSERT_FALSE(cut.pieces.empty());
  EXPECT_FALSE(cut.approximated);
  EXPECT_LE(cut.pieces.size(), c.max_pieces);
  float area = 0;
  for (const Outline& piece : cut.pieces) {
    ASSERT_GE(piece.size(), 3u);
    ASSERT_LE(piece.size(), 8u);
    for (size_t i = 0; i < piece.size(); ++i) {
      Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
      EXPECT_GE(Cross(b - a, d - b), -1e-3f) << "reflex corner in a piece";
    }
    // The sign is kept, so a clockwise piece would take area away and the sum would fall short.
    area += SignedArea2(piece) * 0.5f;
  }
  // The outline may run clockwise, as clockwise_l does, and its signed area is then negative;
  // hence fabs on that side only.
  EXPECT_NEAR(area, std::fabs(SignedArea2(c.outline)) * 0.5f, 1e-3f * area);
  // Every sample point lies in the pieces exactly when it lies in the outline (areas match, so
  // pieces cannot overlap while covering everything).
  float lo_x = 1e9f, lo_y = 1e9f, hi_x = -1e9f, hi_y = -1e9f;
  for (Vec2 p : c.outline) {
    lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
    lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
  }
  for (int i = 0; i < 41; ++i)
    for (int k = 0; k < 41; ++k) {
      // Off-grid samples, so that none lands exactly on an edge.
      Vec2 p{lo_x + (hi_x - lo_x) * (static_cast<float>(i) + 0.37f) / 41.0f,
             lo_y + (hi_y - lo_y) * (static_cast<float>(k) + 0.61f) / 41.0f};
      bool in_pieces = false;
      for (const Outline& piece : cut.pieces) in_pieces = in_pieces || InsideConvex(piece, p);
      EXPECT_EQ(in_pieces, InsideOutline(c.outline, p)) << c.name << " at " << p.x << "," << p.y;
    }
}

// The bound for twenty_gon leaves one piece spare: 20 corners make 18 triangles and a piece of 8
// corners holds 6, so 3 is the least possible.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Decompose,
    ::testing::Values(
        OutlineCase{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        OutlineCase{"octagon", Regular(8, 50), 1}, OutlineCase{"twenty_gon", Regular(20, 300), 4},
        OutlineCase{"clockwise_l", {{0, 0}, {0, 100}, {40, 100}, {40, 40}, {100, 40}, {100, 0}}, 2},
        OutlineCase{"comb",
                    {{0, 0},
                     {200, 0},
                     {200, 100},
                     {160, 100},
                     {160, 20},
                     {120, 20},
                     {120, 100},
                     {80, 100},
                     {80, 20},
                     {40, 20},
                     {40, 100},
                     {0, 100}},
                    5},
        OutlineCase{"star", Star(5, 100, 40), 6},
        // Repeated points and points on a straight edge are dropped first.
        OutlineCase{
            "untidy", {{0, 0}, {0, 0}, {50, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}}, 1},
        // A fish-like outline of 24 points with a notch for the tail.
        OutlineCase{"fish",
                    {{0, 0},     {30, -18},  {70, -26}, {110, -24},   {150, -14},   {175, -4},
                     {185, -20}, {200, -32}, {196, 0},  {200, 32},    {185, 20},    {175, 4},
                     {150, 14},  {110, 24},  {70, 26},  {30, 18},     {10, 10},     {4, 6},
                     {2, 4},     {1, 2},     {0.5f, 1}, {0.2f, 0.5f}, {0.1f, 0.2f}, {0, 0.1f}},
                    8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decompose, DegenerateOutlinesGiveNoPieces) {
  EXPECT_TRUE(DecomposeConvex({}).pieces.empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {10, 0}}).pieces.empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {10, 0}, {20, 0}}).pieces.empty());
  EXPECT_TRUE(DecomposeConvex({{5, 5}, {5, 5}, {5, 5}, {5, 5}}).pieces.empty());
}

TEST(Decompose, ACrossedOutlineFallsBackToItsHull) {
  // The two halves wind in opposite ways, so the signed area sums to 0 although the hull is the
  // full 100 by 100 square. Zero signed area alone must therefore not count as degenerate.
  ConvexPieces cut = DecomposeConvex({{0, 0}, {100, 100}, {100, 0}, {0, 100}});  // a bow tie
  EXPECT_TRUE(cut.approximated);
  ASSERT_EQ(cut.pieces.size(), 1u);
  EXPECT_NEAR(SignedArea2(cut.pieces[0]) * 0.5f, 10000, 1e-2);
}

}  // namespace
}  // namespace tolm
