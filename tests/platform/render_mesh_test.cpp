// Sprite geometry without a GPU: the area a fill leaves, 9-slice borders, tiles, and texture
// coordinates that stay inside the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/RichText.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"

namespace tolm {
namespace {

// Sums half the absolute cross product of each vertex triple, so winding does not matter.
// Overlapping triangles are counted twice and therefore show up as too much area. Writing the
// bound as i + 2 < size keeps an empty mesh from wrapping the unsigned arithmetic.
float Area(const std::vector<MeshVertex>& tris) {
  float area = 0;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vec2 a = tris[i].pos, b = tris[i + 1].pos, c = tris[i + 2].pos;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// The amount is passed on raw and may lie outside 0 to 1 or be NaN; expected_fraction is the share
// of the drawn rectangle that must remain after the mesh builder has dealt with it.
struct AreaCase {
  const char* name;
  SpriteMode mode;
  FillMethod fill;
  float amount;
  bool from_end;
  Vec2 drawn;
  float expected_fraction;
};
void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << c.name;
}

class FillArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FillArea, LeavesTheFilledFractionOfTheSprite) {
  const AreaCase& c = GetParam();
  Sprite s("x");
  s.mode = c.mode;
  s.slice = 20;
  s.fill = c.fill;
  s.fillAmount = c.amount;
  s.fillFromEnd = c.from_end;
  std::vector<MeshVertex> mesh;
  // The picture is 100 x 100 in every case while the drawn size varies. Tiled at 250 x 130 it
  // needs three columns and two rows, the last column cut to 50 and the last row to 30.
  BuildSpriteMesh(s, c.drawn, {100, 100}, mesh);
  EXPECT_NEAR(Area(mesh), c.expected_fraction * c.drawn.x * c.drawn.y, 0.5f);
  // The right area alone would not prove the right place. Positions are centred on the origin, so
  // each must stay within half the drawn size, and texture coordinates must stay within the
  // picture; the margins only absorb float rounding.
  for (const MeshVertex& v : mesh) {
    EXPECT_GE(v.uv.x, -1e-5f);
    EXPECT_LE(v.uv.x, 1 + 1e-5f);
    EXPECT_GE(v.uv.y, -1e-5f);
    EXPECT_LE(v.uv.y, 1 + 1e-5f);
    EXPECT_LE(std::fabs(v.pos.x), c.drawn.x / 2 + 1e-3f);
    EXPECT_LE(std::fabs(v.pos.y), c.drawn.y / 2 + 1e-3f);
  }
}

// With no fill method the amount is ignored, so 0.3 still draws everything. For the radial cases,
// a 45 degree wedge between an axis and a diagonal of the 80 x 80 square is a triangle of 40 * 40
// / 2 = 800, an eighth of 6400. That does not hold for angles on a wide sprite, so those cases use
// whole quarters, which are equal at any aspect. Too large an amount counts as full, and NaN draws
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillArea,
    ::testing::Values(
        AreaCase{"whole", SpriteMode::Simple, FillMethod::None, 0.3f, false, {100, 50}, 1},
        AreaCase{
            "horizontal", SpriteMode::Simple, FillMethod::Horizontal, 0.3f, false, {100, 50}, 0.3f},
        AreaCase{"vertical_from_top",
                 SpriteMode::Simple,
                 FillMethod::Vertical,
                 0.7f,
                 true,
                 {100, 50},
                 0.7f},
        // On a square the swept area grows with the angle in steps of an eighth.
        AreaCase{"radial_eighth",
                 SpriteMode::Simple,
                 FillMethod::Radial360,
                 0.125f,
                 false,
                 {80, 80},
                 0.125f},
        AreaCase{"radial_five_eighths",
                 SpriteMode::Simple,
                 FillMethod::Radial360,
                 0.625f,
                 true,
                 {80, 80},
                 0.625f},
        AreaCase{"radial_three_quarters_wide",
                 SpriteMode::Simple,
                 FillMethod::Radial360,
                 0.75f,
                 false,
                 {200, 60},
                 0.75f},
        AreaCase{"sliced_half",
                 SpriteMode::Sliced,
                 FillMethod::Horizontal,
                 0.5f,
                 false,
                 {300, 80},
                 0.5f},
        AreaCase{"sliced_radial_quarter",
                 SpriteMode::Sliced,
                 FillMethod::Radial360,
                 0.25f,
                 false,
                 {300, 80},
                 0.25f},
        AreaCase{"tiled_partial", SpriteMode::Tiled, FillMethod::None, 1, false, {250, 130}, 1},
        AreaCase{"tiled_vertical",
                 SpriteMode::Tiled,
                 FillMethod::Vertical,
                 0.4f,
                 false,
                 {250, 130},
                 0.4f},
        AreaCase{"empty", SpriteMode::Simple, FillMethod::Radial360, 0, false, {100, 100}, 0},
        AreaCase{
            "overfull", SpriteMode::Simple, FillMethod::Horizontal, 1.5f, false, {100, 100}, 1},
        AreaCase{
            "nan_amount", SpriteMode::Simple, FillMethod::Horizontal, NAN, false, {100, 100}, 0},
        AreaCase{"zero_size", SpriteMode::Sliced, FillMethod::None, 1, false, {0, 40}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteMesh, SlicedCornersKeepTheirSizeAndShrinkToFit) {
  Sprite s("panel");
  s.mode = SpriteMode::Sliced;
  s.slice = 40;
  std::vector<MeshVertex> mesh;
  BuildSpriteMesh(s, {600, 150}, {200, 200}, mesh);
  ASSERT_EQ(mesh.size(), 9u * 6);
  // The bottom-left quad: 40 units of the sprite show 40/200 of the picture.
  EXPECT_EQ(mesh[0].pos.x, -300);
  // The sprite is 600 wide and centred, so it starts at -300 and the 40 wide border ends at -260.
  // These checks depend on vertex order: the bottom-left quad comes first, and its first two
  // vertices run from left to right.
  EXPECT_EQ(mesh[1].pos.x, -260);
  EXPECT_FLOAT_EQ(mesh[1].uv.x, 0.2f);
  // Emptied so that the count and area below concern the second build alone.
  mesh.clear();
  // Smaller than two borders: the border halves the size, the middle vanishes.
  BuildSpriteMesh(s, {60, 300}, {200, 200}, mesh);
  // Two borders of 40 do not fit into 60, so each becomes 30 and nothing is left for the middle
  // column. Two columns by three rows remain, since the height of 300 still has room for a middle.
  EXPECT_EQ(mesh.size(), 6u * 6);
  EXPECT_NEAR(Area(mesh), 60 * 300, 0.5f);
}

TEST(SpriteMesh, TilesStartAtTheBottomLeftAndCutTheLastOnes) {
  Sprite s("rope");
  s.mode = SpriteMode::Tiled;
  std::vector<MeshVertex> mesh;
  BuildSpriteMesh(s, {8, 160}, {8, 64}, mesh);
  ASSERT_EQ(mesh.size(), 3u * 6);  // 64 + 64 + 32
  // Each tile is six vertices, so index 12 begins the third one. This relies on tiles being
  // written from the bottom up.
  const MeshVertex* top_tile = &mesh[12];
  float min_v = 1;
  // The upper edge of a tile has the smallest v, as v runs downwards through the picture. Keeping
  // 32 of 64 units from the bottom leaves v from 0.5 to 1; showing the top half instead would give
  // a minimum of 0.
  for (int i = 0; i < 6; ++i) min_v = std::min(min_v, top_tile[i].uv.y);
  EXPECT_FLOAT_EQ(min_v, 0.5f);  // the cut tile shows the bottom half of the picture
}

// ---- rich text ----

TEST(RichText, TagsNestAndBreaksStartRuns) {
  Color white = Color::White();
  auto runs = ParseRichText(
      "<color=#FFFA00>Goggles </color><color=#0CD94D><size=21>(x1.5)</size></color>\nnext", white,
      28);
  // Fatal, because the checks below index the runs.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Goggles ");
  EXPECT_EQ(runs[0].color, (Color{0xFF, 0xFA, 0x00, 255}));
  EXPECT_EQ(runs[0].size, 28);
  EXPECT_EQ(runs[1].text, "(x1.5)");
  EXPECT_EQ(runs[1].color, (Color{0x0C, 0xD9, 0x4D, 255}));
  // The inner tag changes only the size; the colour still comes from the tag around it.
  EXPECT_EQ(runs[1].size, 21);
  EXPECT_EQ(runs[2].text, "next");
  // The newline is not part of any text; it becomes a flag on the run it starts. Both tags are
  // closed by then, so colour and size are back at the values passed in.
  EXPECT_TRUE(runs[2].lineBreak);
  EXPECT_EQ(runs[2].color, white);
  EXPECT_EQ(runs[2].size, 28);
}

TEST(RichText, WhatDoesNotParseIsShownAsWritten) {
  struct Case {
    const char* in;
    const char* shown;
  };
  // Covers a lone bracket, unknown tags, bad values and a closing tag with nothing open. When an
  // opening tag is rejected its closing tag must stay visible too, as with the colour named red.
  for (Case c :
       {Case{"a < b", "a < b"}, Case{"<color=red>x</color>", "<color=red>x</color>"},
        Case{"<size=big>y", "<size=big>y"}, Case{"</size>z", "</size>z"},
        Case{"<b>bold</b>", "<b>bold</b>"}, Case{"<color=#12345G>q", "<color=#12345G>q"}}) {
    std::string shown;
    // Runs are joined before comparing, so the parser is free to split literal text into several.
    for (auto& r : ParseRichText(c.in, Color::White(), 20)) shown += r.text;
    EXPECT_EQ(shown, c.shown) << c.in;
  }
  // Eight digits carry alpha in the last two: 0x80 is 128. The six-digit colours above come out
  // with 255.
  auto alpha = ParseRichText("<color=#FF000080>a</color>", Color::White(), 20);
  ASSERT_EQ(alpha.size(), 1u);
  EXPECT_EQ(alpha[0].color, (Color{255, 0, 0, 128}));
  auto breaks = ParseRichText("a\n\nb\n", Color::White(), 20);
  // Three newlines make four runs, so empty lines, even at the end, keep their place in the
  // layout.
  ASSERT_EQ(breaks.size(), 4u);  // "a", an empty line, "b", a last empty line
  EXPECT_TRUE(breaks[1].lineBreak && breaks[1].text.empty());
  EXPECT_TRUE(breaks[3].lineBreak && breaks[3].text.empty());
}

}  // namespace
}  // namespace tolm
