// The renderer drawing small scenes offscreen (GLES2 on Mesa), checked pixel by pixel: where the
// cameras put things, draw order, tint, fills, slicing, tiling, clipping, labels and bad input.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"
#include "render_fixture.h"

namespace tolm {
namespace {

using namespace tolm::testing;

// Each test builds a small scene with the fixture's Add helpers, draws it into an offscreen target
// and compares chosen pixels with values worked out by hand. World y grows upwards and image y
// downwards, so in the plain 640 x 960 view a point (x, y) lands at pixel (x, 960 - y); a smaller
// z is nearer. Sprite tests probe single points just inside and outside an expected edge, while
// label tests count ink and measure its extent, because glyph shapes depend on the fonts found.
// Art and font lookup are shared by a suite; platform, scene and renderer are new for each test.
constexpr Color kBackground{10, 20, 30, 255};
constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};

// SpritePlacement and SpriteFill derive from this class, so the suite-level setup runs once for
// each of the three suites. The Add helpers commit the object before they return it; tests then go
// on changing the sprite or label, which shows as long as it happens before Draw.
class RenderTest : public ::testing::Test {
 protected:
  // The art must be on disk before the first SetUp, which gives its folder to the platform.
  // Writing it and searching for fonts once per suite keeps that work out of every test.
  static void SetUpTestSuite() {
    art_ = new TempDir;
    WriteTestArt(*art_);
    fonts_ = new FontLookup(FindFonts());
  }
  static void TearDownTestSuite() {
    delete art_;
    delete fonts_;
  }
  // Runs again inside a test through Reset, so it must not count on anything but the suite's
  // shared art and fonts. The gpu_ check comes first because the renderer is built on its SDL
  // renderer.
  void SetUp() override {
    gpu_ = SharedOffscreen();
    ASSERT_NE(gpu_, nullptr) << "no offscreen renderer";
    platform_ = std::make_unique<HeadlessPlatform>(HeadlessOptions{.art_dir = art_->root});
    // A failed font lookup becomes a null pointer here instead of a failure, so sprite tests still
    // run on a machine without the fonts. The tests that inspect label ink assert HaveFonts
    // themselves.
    const FontFiles* fonts = fonts_->error.empty() ? &fonts_->files : nullptr;
    renderer_ = std::make_unique<Renderer>(gpu_->sdl(), platform_->art(), fonts);
    renderer_->SetClearColor(kBackground);
  }
  // The renderer goes first: it was built on the platform's art and must not outlive it.
  void TearDown() override {
    renderer_.reset();
    platform_.reset();
  }
  // A fresh scene and renderer (for loops over cases).
  void Reset() {
    // Replaces the platform and with it the scene, so references to objects, sprites or labels
    // made earlier must not be used afterwards.
    TearDown();
    SetUp();
  }

  Scene& scene() { return platform_->scene(); }

  // The target has to be set on every call, because the offscreen renderer is shared and keeps the
  // size of the last user. Render gets the same width and height, and Read comes last to fetch
  // what was just drawn.
  Image Draw(int w = 640, int h = 960) {
    EXPECT_TRUE(gpu_->UseTarget(w, h));
    renderer_->Render(scene(), w, h);
    return gpu_->Read();
  }

  // The corner is the world point at the bottom left of the reference area: with corner (50,
  // -100), world (150, 200) is 100 right of it and 300 above it. The defaults make world units
  // equal pixels in a 640 x 960 target.
  GameObject& AddCamera(Layer layer, Vec2 corner = {0, 0}, Vec2 reference = {640, 960},
                        float zoom = 1) {
    GameObject& o = scene().CreateObject(layer == Layer::UI ? "ui camera" : "camera");
    o.SetLayer(layer);
    // Far on the near side, in front of all depths the tests use (-50 to 10).
    o.transform().localPosition = {corner.x, corner.y, -1000};
    auto& c = o.AddComponent<Camera>();
    c.layer = layer;
    c.referenceSize = reference;
    c.zoom = zoom;
    scene().Commit(o);
    return o;
  }

  // The name serves both as the object's name and as the name of the picture to look up. With a
  // parent, the position is relative to it.
  Sprite& AddSprite(const std::string& name, Vec3 position, GameObject* parent = nullptr,
                    Layer layer = Layer::World) {
    GameObject& o = scene().CreateObject(name, parent);
    o.SetLayer(layer);
    o.transform().localPosition = position;
    auto& s = o.AddComponent<Sprite>(name);
    scene().Commit(o);
    return s;
  }

  Text& AddLabel(const std::string& text, Vec3 position, float size = 40) {
    GameObject& o = scene().CreateObject("label");
    o.transform().localPosition = position;
    auto& t = o.AddComponent<Text>(text, size);
    scene().Commit(o);
    return t;
  }

  bool HaveFonts() const { return fonts_->error.empty(); }

  static inline TempDir* art_ = nullptr;
  static inline FontLookup* fonts_ = nullptr;
  // Not owned here and left alone by TearDown, so it outlives each test.
  OffscreenRenderer* gpu_ = nullptr;
  // Declared before renderer_, so that implicit destruction, too, ends the renderer before the
  // platform it draws from.
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Renderer> renderer_;
};

// Pixels of the image with ink: anything that differs clearly from the background.
struct InkBox {
  // The starting values are reversed on purpose, so the first ink pixel replaces all four edges.
  // With count 0 the edges mean nothing. They are inclusive: right - left is one less than the
  // width.
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
InkBox FindInk(const Image& image, Color background = kBackground) {
  InkBox box;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      Color c = image.At(x, y);
      // The sum of the three channel differences must reach 60, which passes over faint
      // antialiased fringes. Against kBackground even pure black counts as ink, since 10 + 20 + 30
      // is exactly 60.
      if (std::abs(c.r - background.r) + std::abs(c.g - background.g) +
              std::abs(c.b - background.b) <
          60)
        continue;
      ++box.count;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

// ---- where the camera puts a sprite ----

struct PlaceCase {
  const char* name;
  Vec2 corner, reference;
  float zoom;
  int width, height;
  Vec2 world;
  Vec2 pixel;  // expected centre, from the top-left
  float side;  // expected side of the 100-unit square, pixels
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class SpritePlacement : public RenderTest, public ::testing::WithParamInterface<PlaceCase> {};

// Nine probes fix position and size together: the centre, then a point 3 pixels inside and one 3
// pixels outside each of the four sides. A shift or a wrong scale of more than a few pixels turns
// at least one of them.
TEST_P(SpritePlacement, LandsWhereTheCameraSays) {
  const PlaceCase& c = GetParam();
  AddCamera(Layer::World, c.corner, c.reference, c.zoom);
  AddSprite("red", {c.world.x, c.world.y, 0});
  Image image = Draw(c.width, c.height);
  int cx = static_cast<int>(c.pixel.x), cy = static_cast<int>(c.pixel.y);
  // The cast drops the fraction: a side of 66.67 gives 33, so the probes sit 30 and 36 pixels from
  // the centre, with the true edge at 33.3 between them.
  int in = static_cast<int>(c.side / 2) - 3, out = static_cast<int>(c.side / 2) + 3;
  EXPECT_TRUE(PixelIs(image, cx, cy, kRed));
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    EXPECT_TRUE(PixelIs(image, cx + dx * in, cy + dy * in, kRed))
        << "inside, side " << dx << "," << dy;
    EXPECT_TRUE(PixelIs(image, cx + dx * out, cy + dy * out, kBackground))
        << "outside " << dx << "," << dy;
  }
}

// The view is scaled to fit the reference area, centred in the window. For wide_view the scale is
// 640 / 960 = 2/3, so x = 324 * 2/3 = 216 and y = 960 - 372 * 2/3 = 712. Zoom works about the
// centre of the view: in zoom_2_offcentre, 60 units left of 320 become 120 pixels, giving 200. In
// taller_window the extra 320 rows are split in two, so world y 0 lies 160 above the bottom, at
// 1120.
INSTANTIATE_TEST_SUITE_P(
    Cameras, SpritePlacement,
    ::testing::Values(
        PlaceCase{"design", {0, 0}, {640, 960}, 1, 640, 960, {100, 200}, {100, 760}, 100},
        PlaceCase{"moved", {50, -100}, {640, 960}, 1, 640, 960, {150, 200}, {100, 660}, 100},
        // The deep steps' wide view: 960 x 1440 from (-324, -372).
        PlaceCase{"wide_view", {-324, -372}, {960, 1440}, 1, 640, 960, {0, 0}, {216, 712}, 66.67f},
        PlaceCase{"zoom_2", {0, 0}, {640, 960}, 2, 640, 960, {320, 480}, {320, 480}, 200},
        PlaceCase{"zoom_2_offcentre", {0, 0}, {640, 960}, 2, 640, 960, {260, 420}, {200, 600}, 200},
        // A wider window sees more on both sides of the design area.
        PlaceCase{"wider_window", {0, 0}, {640, 960}, 1, 1280, 960, {0, 480}, {320, 480}, 100},
        PlaceCase{"taller_window", {0, 0}, {640, 960}, 1, 640, 1280, {320, 0}, {320, 1120}, 100},
        PlaceCase{"high_dpi", {0, 0}, {640, 960}, 1, 1280, 1920, {100, 200}, {200, 1520}, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// Same sprite and pixel as the "design" placement case. Many tests below add no camera and depend
// on this default view for their pixel positions.
TEST_F(RenderTest, WithoutACameraTheDesignAreaIsShown) {
  AddSprite("red", {100, 200, 0});
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 100, 760, kRed));
}

// ---- order ----

TEST_F(RenderTest, NearerZDrawsOnTopAndEqualZKeepsTreeOrder) {
  // Sprites at different x make up independent cases within one picture, each read at its own
  // centre pixel. The pictures of a case overlap fully, so the colour names the one drawn last.
  AddCamera(Layer::World);
  // Made first but nearer: on top.
  AddSprite("blue", {100, 100, -1});
  AddSprite("red", {100, 100, 0});
  // Equal z: the later sibling is on top.
  AddSprite("red", {300, 100, 0});
  AddSprite("green", {300, 100, 0});
  // Equal z: a child is on top of its parent...
  Sprite& parent = AddSprite("red", {500, 100, 0});
  AddSprite("blue", {0, 0, 0}, &parent.gameObject());
  // ...but depth adds up: a child at +5 under a parent at -10 (world -5) is behind a sprite at -6.
  AddSprite("green", {100, 400, -6});
  // The child lands at world y 700 - 300 = 400, right over the green sprite. Comparing local
  // depths alone would give 5 against -6 and the same winner, but comparing with the parent's -10
  // would put blue in front.
  Sprite& far_parent = AddSprite("red", {100, 700, -10});
  AddSprite("blue", {0, -300, 5}, &far_parent.gameObject());
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 100, 860, kBlue));
  EXPECT_TRUE(PixelIs(image, 300, 860, kGreen));
  EXPECT_TRUE(PixelIs(image, 500, 860, kBlue));
  EXPECT_TRUE(PixelIs(image, 100, 560, kGreen));
}

// Layers outrank depth: red at z -50 would win against blue at z 10 if both were sorted together.
TEST_F(RenderTest, UiLayerDrawsOverTheWorldThroughItsOwnCamera) {
  AddCamera(Layer::World, {-1000, 0});  // the world camera looks elsewhere
  AddCamera(Layer::UI);
  // Relative to the world camera's corner this is (320, 480), the very pixel where the UI camera
  // puts the blue sprite.
  AddSprite("red", {-1000 + 320, 480, -50});  // nearest of all, but in the world
  AddSprite("blue", {320, 480, 10}, nullptr, Layer::UI);
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 320, 480, kBlue));
  EXPECT_TRUE(PixelIs(image, 320 + 45, 480, kBlue));
  EXPECT_TRUE(PixelIs(image, 320 + 55, 480, kBackground));  // both are 100 wide; red hidden behind
}

// Three separate ways to vanish: the object itself inactive, a child below an inactive parent, and
// a disabled component on an active object. The whole image is searched, so a sprite drawn in the
// wrong place would be noticed too.
TEST_F(RenderTest, HiddenObjectsAndDisabledSpritesAreNotDrawn) {
  Sprite& hidden = AddSprite("red", {100, 100, 0});
  hidden.gameObject().SetActive(false);
  Sprite& parent_hidden = AddSprite("red", {300, 100, 0});
  AddSprite("green", {0, 200, 0}, &parent_hidden.gameObject());
  parent_hidden.gameObject().SetActive(false);
  Sprite& disabled = AddSprite("red", {500, 100, 0});
  disabled.SetEnabled(false);
  EXPECT_EQ(FindInk(Draw()).count, 0);
}

// ---- look of a sprite ----

TEST_F(RenderTest, TintAndAlphaMultiplyThePicture) {
  Sprite& tinted = AddSprite("white", {100, 100, 0});
  tinted.color = {255, 128, 0, 255};
  Sprite& half = AddSprite("white", {300, 100, 0});
  // Alpha 128 is 0.502, so the red channel becomes 255 * 0.502 + 10 * 0.498, about 133. The
  // tolerance of 4 below allows for rounding in the blend.
  half.color = {255, 255, 255, 128};
  Sprite& red_on_green = AddSprite("green", {500, 100, 0});
  // The child blends over its parent and not over the background: 64 / 255 of red on green gives
  // about (64, 191, 0).
  AddSprite("red", {0, 0, 0}, &red_on_green.gameObject()).color = {255, 255, 255, 64};
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 100, 860, {255, 128, 0, 255}));
  // 128/255 of white over the background.
  auto mix = [](int fg, int bg, float a) {
    return static_cast<uint8_t>(fg * a + bg * (1 - a) + 0.5f);
  };
  float a = 128 / 255.0f;
  EXPECT_TRUE(
      PixelIs(image, 300, 860, {mix(255, 10, a), mix(255, 20, a), mix(255, 30, a), 255}, 4));
  float q = 64 / 255.0f;
  EXPECT_TRUE(PixelIs(image, 500, 860, {mix(255, 0, q), mix(0, 255, q), 0, 255}, 4));
}

// The "halves" picture is red on the left and blue on the right, so one probe 25 pixels to either
// side of the centre tells which way it faces.
TEST_F(RenderTest, RotationScaleAndMirroring) {
  Sprite& mirrored = AddSprite("halves", {100, 100, 0});
  mirrored.transform().localEulerAngles.y = 180;  // faces left: blue half on the left
  Sprite& turned = AddSprite("halves", {300, 100, 0});
  turned.transform().localEulerAngles.z = 90;  // counter-clockwise: red half at the bottom
  Sprite& wide = AddSprite("red", {500, 100, 0});
  // The 100-unit square becomes 120 x 50, so its edges lie 60 and 25 pixels from the centre. The
  // probes at 57, 22 and 28 stay 3 pixels clear of them.
  wide.transform().localScale = {1.2f, 0.5f, 1};
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 75, 860, kBlue));
  EXPECT_TRUE(PixelIs(image, 125, 860, kRed));
  EXPECT_TRUE(PixelIs(image, 300, 885, kRed));
  EXPECT_TRUE(PixelIs(image, 300, 835, kBlue));
  EXPECT_TRUE(PixelIs(image, 500 + 57, 860, kRed));
  EXPECT_TRUE(PixelIs(image, 500, 860 - 22, kRed));
  EXPECT_TRUE(PixelIs(image, 500, 860 - 28, kBackground));
}

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  bool from_end;
  // The square is 200 x 200 when drawn, so offsets run from -100 to 100 on both axes.
  std::vector<std::pair<Vec2, bool>> probes;  // offset from the centre (y up), filled?
};
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class SpriteFill : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

// Probes on the empty side matter as much as those on the filled side: they show that the rest is
// left out and not merely drawn in another way.
TEST_P(SpriteFill, ShowsTheFilledPartOnly) {
  const FillCase& c = GetParam();
  Sprite& s = AddSprite("white", {320, 480, 0});
  s.size = {200, 200};
  s.fill = c.method;
  s.fillAmount = c.amount;
  s.fillFromEnd = c.from_end;
  Image image = Draw();
  for (auto [offset, filled] : c.probes)
    EXPECT_TRUE(PixelIs(image, 320 + static_cast<int>(offset.x), 480 - static_cast<int>(offset.y),
                        filled ? kWhite : kBackground))
        << "at offset " << offset.x << ", " << offset.y;
}

// Linear cases put probes 5 units either side of the cut: a quarter of 200 is 50, so the vertical
// cut is at -50 and the probes at -55 and -45. Radial cases go by angle from the top. An eighth is
// 45 degrees: (20, 80) lies at 14 and is filled, (80, 20) at 76 is not. With 0.95 the sweep ends
// at 342 degrees, so (-10, 90), at about 354, stays empty while (-80, 20), at 284, is filled.
INSTANTIATE_TEST_SUITE_P(
    Fills, SpriteFill,
    ::testing::Values(
        FillCase{"horizontal_half",
                 FillMethod::Horizontal,
                 0.5f,
                 false,
                 {{{-95, 0}, true}, {{-5, 90}, true}, {{5, 0}, false}, {{95, -90}, false}}},
        FillCase{"horizontal_half_from_right",
                 FillMethod::Horizontal,
                 0.5f,
                 true,
                 {{{-5, 0}, false}, {{5, 0}, true}, {{95, 0}, true}}},
        FillCase{"vertical_quarter",
                 FillMethod::Vertical,
                 0.25f,
                 false,
                 {{{0, -95}, true}, {{0, -55}, true}, {{0, -45}, false}, {{0, 90}, false}}},
        FillCase{"vertical_quarter_from_top",
                 FillMethod::Vertical,
                 0.25f,
                 true,
                 {{{0, 95}, true}, {{0, 55}, true}, {{0, 45}, false}, {{0, -90}, false}}},
        // Clockwise from the top: a quarter is the top-right quadrant.
        FillCase{"radial_quarter",
                 FillMethod::Radial360,
                 0.25f,
                 false,
                 {{{50, 50}, true},
                  {{90, 5}, true},
                  {{-50, 50}, false},
                  {{50, -50}, false},
                  {{-50, -50}, false}}},
        FillCase{"radial_half",
                 FillMethod::Radial360,
                 0.5f,
                 false,
                 {{{50, 50}, true}, {{50, -50}, true}, {{-50, 50}, false}, {{-50, -50}, false}}},
        FillCase{"radial_eighth_past_top",
                 FillMethod::Radial360,
                 0.125f,
                 false,
                 {{{20, 80}, true}, {{80, 20}, false}, {{-20, 80}, false}}},
        FillCase{"radial_quarter_counterclockwise",
                 FillMethod::Radial360,
                 0.25f,
                 true,
                 {{{-50, 50}, true}, {{50, 50}, false}, {{-50, -50}, false}}},
        FillCase{"radial_nearly_full",
                 FillMethod::Radial360,
                 0.95f,
                 false,
                 {{{50, 50}, true}, {{-50, -50}, true}, {{-80, 20}, true}, {{-10, 90}, false}}},
        FillCase{"empty", FillMethod::Horizontal, 0, false, {{{0, 0}, false}, {{-95, 0}, false}}},
        FillCase{"full", FillMethod::Radial360, 1, false, {{{-10, 90}, true}, {{95, -95}, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, SlicedKeepsCornersAndTiledRepeats) {
  // The panel spans x 120 to 520 and, in image rows, 210 to 310. With borders of 20, the left one
  // ends at x 140 and the top one at row 230; the probes lie 5 to 10 pixels to either side of
  // those lines.
  Sprite& panel = AddSprite("frame", {320, 700, 0});
  panel.mode = SpriteMode::Sliced;
  panel.slice = 20;
  panel.size = {400, 100};
  Sprite& strip = AddSprite("tile", {320, 300, 0});
  strip.mode = SpriteMode::Tiled;
  strip.size = {200, 50};
  Image image = Draw();
  int y = 960 - 700;
  EXPECT_TRUE(PixelIs(image, 320 - 190, y, kRed));  // the 20-unit border, not stretched to 80
  EXPECT_TRUE(PixelIs(image, 320 - 170, y, kWhite));
  EXPECT_TRUE(PixelIs(image, 320 + 170, y, kWhite));
  EXPECT_TRUE(PixelIs(image, 320 + 190, y, kRed));
  EXPECT_TRUE(PixelIs(image, 320, y - 40, kRed));
  EXPECT_TRUE(PixelIs(image, 320, y - 25, kWhite));
  // Four 50-unit tiles from the left edge: red, blue, red, blue, ...
  int ty = 960 - 300;
  // Each tile is probed in the middle of its red half (12) and of its blue half (37), so a tile of
  // the wrong width drifts off the expected colours within the four repeats.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(PixelIs(image, 220 + i * 50 + 12, ty, kRed)) << "tile " << i;
    EXPECT_TRUE(PixelIs(image, 220 + i * 50 + 37, ty, kBlue)) << "tile " << i;
  }
}

// The clip sits on the grandparent of the red sprite, with a plain node between them, so it has to
// be passed down through objects that have no clip of their own.
TEST_F(RenderTest, ClipRectOnAnAncestorClipsDescendants) {
  GameObject& view = scene().CreateObject("scroll view");
  view.transform().localPosition = {320, 480, 0};
  view.AddComponent<ClipRect>().size = {100, 100};
  scene().Commit(view);
  GameObject& content = scene().CreateObject("content", &view);
  scene().Commit(content);
  // 300 units wide in a window of 100: without the clip, the probes 55 pixels from the centre
  // would be red.
  AddSprite("red", {0, 0, 0}, &content).size = {300, 300};
  AddSprite("blue", {100, 0, 0}).size = {60, 60};  // not under the clip
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 320, 480, kRed));
  EXPECT_TRUE(PixelIs(image, 320 - 45, 480 + 45, kRed));
  EXPECT_TRUE(PixelIs(image, 320 - 55, 480, kBackground));
  EXPECT_TRUE(PixelIs(image, 320, 480 - 55, kBackground));
  // This sprite's centre is on the bottom edge of the image, so only its upper 30 rows are
  // visible; row 958 is among them.
  EXPECT_TRUE(PixelIs(image, 100, 958, kBlue));
}

TEST_F(RenderTest, AWhaleGetsItsOwnTextureAndDrawsWhole) {
  AddCamera(Layer::World, {-324, -372}, {960, 1440});
  AddSprite("whale", {100, 300, 0});
  // A small picture beside the whale, so the atlas needs one shared page as well as the whale's
  // own texture.
  AddSprite("red", {-200, 0, 0});
  Image image = Draw();
  EXPECT_EQ(renderer_->atlas().stats().own, 1);
  EXPECT_EQ(renderer_->atlas().stats().pages, 1);
  // 1600 x 700 units at 2/3 pixel per unit: 1066 x 466 pixels around (283, 960 - 448).
  EXPECT_TRUE(PixelIs(image, 283, 512, kGreen));
  // The whale reaches past the left edge of the image (283 - 533 is negative) but must still cover
  // column 5. Its half height is 233, which lies between the probes at 225 and 240.
  EXPECT_TRUE(PixelIs(image, 5, 512 - 225, kGreen));
  EXPECT_TRUE(PixelIs(image, 283, 512 + 240, kBackground));
}

// Asks the atlas directly, without drawing. At scale 4 the whale would need 6400 pixels in width;
// it is held to 4096 and its height shrinks in proportion to 1792. The 100-unit red picture fits
// and gets its full 400.
TEST_F(RenderTest, HugeRastersAreCappedAtTheLargestTextureSide) {
  SpriteAtlas& atlas = renderer_->atlas();
  atlas.SetPixelScale(4);  // a 4K portrait screen
  const AtlasRegion* whale = atlas.Find("whale");
  ASSERT_NE(whale, nullptr);
  EXPECT_EQ(whale->width, 4096);
  EXPECT_NEAR(whale->height, 4096 * 700 / 1600, 1);
  EXPECT_EQ(whale->natural, (Vec2{1600, 700}));  // drawn at its size all the same
  const AtlasRegion* red = atlas.Find("red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->width, 400);
}

TEST_F(RenderTest, ANewPixelScaleRasterizesAgainAndStaysSharp) {
  AddSprite("halves", {320, 480, 0});
  // The first draw fills the atlas at scale 1, so the second one really has to replace a cached
  // picture.
  Draw(640, 960);
  EXPECT_EQ(renderer_->atlas().pixelScale(), 1.0f);
  EXPECT_EQ(renderer_->atlas().stats().rasterized, 1);
  Image big = Draw(1280, 1920);
  EXPECT_EQ(renderer_->atlas().pixelScale(), 2.0f);
  EXPECT_EQ(renderer_->atlas().stats().rasterized, 1);  // counted since the change
  // The red/blue edge is one pixel wide at the new scale: rasterized at 2x, not stretched.
  EXPECT_TRUE(PixelIs(big, 639, 960, kRed, 40));
  // The edge lies at x 640. A scale-1 picture stretched to double size would blend the colours
  // over these neighbouring pixels; the tolerance of 40 leaves room for slight antialiasing only.
  EXPECT_TRUE(PixelIs(big, 641, 960, kBlue, 40));
}

TEST_F(RenderTest, DegenerateTargetsDoNotCrashAndTheViewRecovers) {
  AddCamera(Layer::World);
  AddSprite("red", {320, 480, 0});
  AddLabel("THE TOLM KING", {320, 300, 0});
  for (auto [w, h] : {std::pair{1, 1}, {1, 960}, {640, 1}, {0, 0}}) {
    // No target can be set up for 0 x 0, so that round keeps the 640 x 1 target of the one before
    // and tests only that Render copes with the empty size.
    if (w > 0) {
      ASSERT_TRUE(gpu_->UseTarget(w, h));
    }
    renderer_->Render(scene(), w, h);
  }
  Image image = Draw();
  EXPECT_TRUE(PixelIs(image, 320, 480, kRed));
}

TEST_F(RenderTest, AMissingSpriteIsReportedOnceAndDrawsNothing) {
  // Must exist before the first Draw, because the reports are made while drawing.
  test::LogCapture log;
  AddSprite("no_such_fish", {320, 480, 0});
  AddSprite("broken", {100, 100, 0});
  Image image = Draw();
  // The second frame is what tests "once": a failed lookup that was not remembered would be logged
  // again here.
  Draw();
  EXPECT_EQ(FindInk(image).count, 0);
  EXPECT_EQ(ErrorsMentioning(log, "no_such_fish"), 1);
  EXPECT_EQ(ErrorsMentioning(log, "broken.svg"), 1);
  EXPECT_EQ(log.errors.size(), 2u);
}

// ---- labels ----

TEST_F(RenderTest, FontsAreFoundAndHaveHangul) {
  ASSERT_TRUE(HaveFonts()) << fonts_->error;
  ASSERT_EQ(TTF_Init(), 0);
  for (const auto& file : {fonts_->files.regular, fonts_->files.bold}) {
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), 20);
    ASSERT_NE(font, nullptr) << file;
    // A font can open and still lack these letters, in which case labels would come out as
    // placeholder boxes, so each letter is looked up.
    for (Uint32 ch : {0xD558u, 0xB974u, 0xBCA4u, 0xD0A4u, 0xC6B0u, 0xAE30u})  // 하르벤 키우기
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << file << " lacks U+" << std::hex << ch;
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

TEST_F(RenderTest, AKoreanLabelHasInkWhereItsGlyphsAre) {
  ASSERT_TRUE(HaveFonts()) << fonts_->error;
  AddLabel("하르벤 키우기", {320, 480, 0}, 48);
  InkBox ink = FindInk(Draw());
  // Six syllables of 48 units plus a space: about 300 wide, 48 tall, centred on (320, 480).
  EXPECT_GT(ink.count, 2000);
  // The middle of the ink is compared, not of the layout box. Glyphs rarely fill their line
  // evenly, hence the slack of 6 and 8 pixels.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 320, 6);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 480, 8);
  EXPECT_GT(ink.right - ink.left, 250);
  EXPECT_LT(ink.right - ink.left, 340);
  EXPECT_GT(ink.bottom - ink.top, 30);
  EXPECT_LT(ink.bottom - ink.top, 56);
}

TEST_F(RenderTest, LabelsAlignAnchorAndWrap) {
  ASSERT_TRUE(HaveFonts()) << fonts_->error;
  struct Case {
    TextAlign align;
    TextAnchor anchor;
    float wrap;
  };
  for (Case c :
       {Case{TextAlign::Left, TextAnchor::Top, 0}, Case{TextAlign::Right, TextAnchor::Bottom, 0},
        Case{TextAlign::Center, TextAnchor::Middle, 160}}) {
    // Each case needs an empty scene, or the ink of earlier labels would widen the box that is
    // measured.
    Reset();
    Text& t = AddLabel("Harpoon power x2 up", {320, 480, 0}, 30);
    t.align = c.align;
    t.anchor = c.anchor;
    t.wrapWidth = c.wrap;
    InkBox ink = FindInk(Draw());
    SCOPED_TRACE(static_cast<int>(c.align));
    ASSERT_GT(ink.count, 100);
    if (c.align == TextAlign::Left) {
      // With left alignment the position is the left edge of the text, so ink may start at 320 or
      // later; one pixel is allowed for antialiasing. The other three checks work the same way for
      // their edges.
      EXPECT_GE(ink.left, 319);
    }
    if (c.align == TextAlign::Right) {
      EXPECT_LE(ink.right, 321);
    }
    if (c.anchor == TextAnchor::Top) {
      EXPECT_GE(ink.top, 479);
    }
    if (c.anchor == TextAnchor::Bottom) {
      EXPECT_LE(ink.bottom, 481);
    }
    if (c.wrap > 0) {
      EXPECT_LE(ink.right - ink.left, 162);
      EXPECT_GT(ink.bottom - ink.top, 45);  // more than one line of 30
    } else {
      EXPECT_LT(ink.bottom - ink.top, 40);
    }
  }
}

TEST_F(RenderTest, RichTextColoursSizesBreaksAndOutline) {
  ASSERT_TRUE(HaveFonts()) << fonts_->error;
  // Tag colours have to win over the label's own white, otherwise neither the red nor the blue
  // count would be reached.
  AddLabel("<color=#FF0000>RRRR</color><color=#0000FF>BBBB</color>", {320, 800, 0}, 40).color =
      kWhite;
  AddLabel("<size=20>small</size>\n<size=60>BIG</size>", {320, 480, 0}, 30);
  Text& outlined = AddLabel("OO", {320, 200, 0}, 60);
  outlined.color = kWhite;
  outlined.outline = true;
  outlined.outlineColor = kGreen;
  outlined.outlineWidth = 3;
  Image image = Draw();
  auto count = [&](int x0, int x1, int y0, int y1, auto pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pred(image.At(x, y));
    return n;
  };
  auto reddish = [](Color c) { return c.r > 150 && c.g < 80 && c.b < 80; };
  auto bluish = [](Color c) { return c.b > 150 && c.r < 80 && c.g < 80; };
  int top = 960 - 800 - 30, bottom = 960 - 800 + 30;
  EXPECT_GT(count(160, 320, top, bottom, reddish), 200);
  // The zero counts stop 10 pixels short of the centre, because four R and four B need not be
  // equally wide and the seam may lie a little off 320.
  EXPECT_EQ(count(330, 480, top, bottom, reddish), 0);
  EXPECT_GT(count(320, 480, top, bottom, bluish), 200);
  EXPECT_EQ(count(160, 310, top, bottom, bluish), 0);
  // Two lines, the big one under the small one and more than twice as tall: rows of ink in runs.
  std::vector<std::pair<int, int>> runs;
  for (int y = 380; y < 600; ++y) {
    bool ink = count(200, 440, y, y + 1, [](Color c) { return c.r > 128; }) > 0;
    if (!ink) continue;
    // A row joins the last run only if it directly follows it; a blank row between the lines
    // therefore starts a new run. Each run holds its first and last row.
    if (runs.empty() || runs.back().second != y - 1)
      runs.push_back({y, y});
    else
      runs.back().second = y;
  }
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_GT(runs[1].second - runs[1].first, 2 * (runs[0].second - runs[0].first));
  auto greenish = [](Color c) { return c.g > 150 && c.r < 100; };
  auto whitish = [](Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  // Green can only come from the outline and white only from the glyph body, so both counts
  // together show that the outline surrounds the letters without covering them.
  EXPECT_GT(count(240, 400, 960 - 240, 960 - 160, greenish), 150);
  EXPECT_GT(count(240, 400, 960 - 240, 960 - 160, whitish), 150);
}

TEST_F(RenderTest, LabelAlphaFadesWithoutRasterizingAgain) {
  ASSERT_TRUE(HaveFonts()) << fonts_->error;
  // Solid squares have interior pixels with full coverage, so their brightest pixel shows the
  // label's alpha without antialiasing getting in the way.
  Text& t = AddLabel("■■", {320, 480, 0}, 60);
  t.color = kWhite;
  Image solid = Draw();
  size_t cached = renderer_->text()->cachedLabels();
  t.color.a = 100;
  Image faded = Draw();
  // An unchanged count means that alpha is not part of what tells cached labels apart; otherwise a
  // fade would add an entry per step.
  EXPECT_EQ(renderer_->text()->cachedLabels(), cached);
  auto brightest = [](const Image& image) {
    int best = 0;
    for (int y = 400; y < 560; ++y)
      for (int x = 200; x < 440; ++x) best = std::max(best, static_cast<int>(image.At(x, y).r));
    return best;
  };
  EXPECT_GT(brightest(solid), 245);
  // White at alpha 100 over the background's red of 10: 245 * 100 / 255 is 96 in whole numbers, so
  // about 106 is expected.
  EXPECT_NEAR(brightest(faded), 10 + (255 - 10) * 100 / 255, 6);
}

}  // namespace
}  // namespace tolm
