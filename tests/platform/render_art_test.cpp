// The art library without a GPU: sprites by file stem, natural sizes read from the SVG, faults
// reported once; Sprite::DrawnSize on top of it.
#include <gtest/gtest.h>

#include "platform/app/HeadlessPlatform.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/Sprite.h"
#include "render_fixture.h"

namespace tolm {
namespace {

using namespace tolm::testing;

// An unset size means the parser must reject the text outright, which is not the same as returning
// a size of zero.
struct SizeCase {
  const char* name;
  std::string svg;
  std::optional<Vec2> size;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SizeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class SvgSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSize, IsReadFromTheRootElement) {
  const SizeCase& c = GetParam();
  std::optional<Vec2> got = ParseSvgSize(c.svg);
  // A fatal check, because the comparison below dereferences c.size whenever the parser returned
  // something. A text that wrongly parses stops here instead of reading an empty optional.
  ASSERT_EQ(got.has_value(), c.size.has_value());
  if (got) {
    EXPECT_NEAR(got->x, c.size->x, 1e-3);
    EXPECT_NEAR(got->y, c.size->y, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SvgSize,
    ::testing::Values(
        SizeCase{"plain", R"(<svg width="120" height="70"></svg>)", Vec2{120, 70}},
        SizeCase{"px_and_quotes", "<svg height='70.5px' width='120px' viewBox='0 0 1 1'/>",
                 Vec2{120, 70.5f}},
        SizeCase{"prolog",
                 "<?xml version=\"1.0\"?>\n<!-- a <svg width=\"1\" height=\"1\"> in a comment -->\n"
                 "<!DOCTYPE svg>\n<svg\n  xmlns=\"http://www.w3.org/2000/svg\"\n  width=\"1600\"\n "
                 " height=\"700\">",
                 Vec2{1600, 700}},
        SizeCase{"inches", R"(<svg width="1in" height="0.5in">)", Vec2{96, 48}},
        SizeCase{"viewbox_only", R"(<svg viewBox="0 0 640 960">)", Vec2{640, 960}},
        SizeCase{"percent_falls_back", R"(<svg width="100%" height="100%" viewBox="0,0,90,150">)",
                 Vec2{90, 150}},
        SizeCase{"not_svg", "this is not a picture", std::nullopt},
        SizeCase{"other_root", R"(<html width="10" height="10">)", std::nullopt},
        SizeCase{"zero", R"(<svg width="0" height="10">)", std::nullopt},
        SizeCase{"no_size", R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
        SizeCase{"unclosed", R"(<svg width="10" height="10")", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArtLibrary, FindsSpritesByStemInAnyFolder) {
  TempDir dir;
  WriteTestArt(dir);
  ArtLibrary art(dir.root);
  EXPECT_TRUE(art.Has("whale"));
  EXPECT_TRUE(art.Has("frame"));
  EXPECT_FALSE(art.Has("fish"));  // a folder is not a sprite
  // Fatal, since the next line dereferences the result.
  ASSERT_TRUE(art.NaturalSize("whale"));
  EXPECT_EQ(*art.NaturalSize("whale"), (Vec2{1600, 700}));
  ASSERT_NE(art.File("tile"), nullptr);
  EXPECT_EQ(art.File("tile")->filename(), "tile.svg");
  std::vector<std::string> names = art.Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Four solids, two patterns, the frame, the whale and the broken picture. The broken one counts
  // because the index goes by file, not by whether the content parses.
  EXPECT_EQ(names.size(), 9u);
}

TEST(ArtLibrary, ReportsEachFaultOnceNamingTheSpriteOrFile) {
  TempDir dir;
  WriteTestArt(dir);
  dir.Write("a/twin.svg", Svg(10, 10, ""));
  dir.Write("b/twin.svg", Svg(20, 20, ""));
  // Capturing starts before the library is built, so faults found during construction are counted
  // as well as those found on lookup.
  test::LogCapture log;
  ArtLibrary art(dir.root);
  // Three rounds of the same questions; any fault logged per call would show up as a count of 3
  // below.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(art.NaturalSize("sfish_99"));
    EXPECT_EQ(art.File("sfish_99"), nullptr);
    EXPECT_FALSE(art.NaturalSize("broken"));
    EXPECT_TRUE(art.Has("broken"));  // the file is there; it just does not parse
  }
  EXPECT_EQ(ErrorsMentioning(log, "'sfish_99'"), 1);
  EXPECT_EQ(ErrorsMentioning(log, "broken.svg"), 1);
  // Two files with one stem: both named, the first in path order wins everywhere.
  EXPECT_EQ(ErrorsMentioning(log, "twin"), 1);
  // a/twin.svg sorts before b/twin.svg, so the size is 10 x 10 and not 20 x 20. The count above
  // was taken before this first request for the twin, so the clash is reported without anyone
  // asking for that sprite.
  EXPECT_EQ(*art.NaturalSize("twin"), (Vec2{10, 10}));
  // One each for the missing sprite, the broken file and the twins; the total also catches extra
  // errors worded differently.
  EXPECT_EQ(log.errors.size(), 3u);
}

// The first Has call comes before the file is written, so the index already exists when the coin
// appears, whether it is built in the constructor or on first use.
TEST(ArtLibrary, RescanSeesNewFiles) {
  TempDir dir;
  ArtLibrary art(dir.root);
  EXPECT_FALSE(art.Has("coin"));
  dir.Write("world/coin.svg", Svg(44, 44, ""));
  EXPECT_FALSE(art.Has("coin"));  // indexed once
  art.Rescan();
  EXPECT_TRUE(art.Has("coin"));
}

TEST(ArtLibrary, AMissingFolderIsOneErrorAndNoSprites) {
  test::LogCapture log;
  ArtLibrary art("/nonexistent/tolm/art");
  EXPECT_FALSE(art.Has("coin"));
  EXPECT_TRUE(art.Names().empty());
  EXPECT_EQ(ErrorsMentioning(log, "/nonexistent/tolm/art"), 1);
}

TEST(SpriteDrawnSize, IsTheSetSizeOrTheArtsNaturalSize) {
  TempDir dir;
  WriteTestArt(dir);
  HeadlessPlatform p(HeadlessOptions{.art_dir = dir.root});
  GameObject& o = p.scene().CreateObject("fish");
  Sprite& s = o.AddComponent<Sprite>("whale");
  EXPECT_EQ(s.DrawnSize(), (Vec2{1600, 700}));
  s.size = {50, 20};
  EXPECT_EQ(s.DrawnSize(), (Vec2{50, 20}));
  // Emptying the size hands the choice back to the art. The sprite name changes on the same
  // component, so the answer must follow the current name and not the one given at construction.
  s.size = {};
  s.sprite = "tile";
  EXPECT_EQ(s.DrawnSize(), (Vec2{50, 50}));
  test::LogCapture log;
  s.sprite = "no_such_sprite";
  EXPECT_EQ(s.DrawnSize(), (Vec2{0, 0}));
  EXPECT_EQ(ErrorsMentioning(log, "no_such_sprite"), 1);
  s.sprite.clear();
  EXPECT_EQ(s.DrawnSize(), (Vec2{0, 0}));
}

TEST(SpriteDrawnSize, TheGamesOwnArtIsThereHeadless) {
  // Scenes made on the headless platform see assets/art without being told.
  HeadlessPlatform p;
  EXPECT_EQ(p.art().root().filename(), "art");
  // Compares addresses: the scene has to use the platform's own library, not a second one with the
  // same root.
  EXPECT_EQ(p.scene().services().art, &p.art());
}

}  // namespace
}  // namespace tolm
