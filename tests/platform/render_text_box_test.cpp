// The room a label may fill (its box) and the text size: a label on a button gets the room to the
// button's edges in the direction it grows, a caption beside it none, and a larger text size
// grows a label only as far as its box allows. Measured with the real fonts, without a window.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"

namespace tolm {
namespace {

class TextBoxTest : public ::testing::Test {
 protected:
  Text& LabelOn(Vec2 face, Vec2 at, TextAlign align = TextAlign::Center,
                TextAnchor anchor = TextAnchor::Middle) {
    GameObject& button = scene.CreateObject("button");
    auto& sprite = button.AddComponent<Sprite>("btn");
    sprite.size = face;
    GameObject& o = scene.CreateObject("txt", &button);
    o.transform().localPosition = {at.x, at.y, 0};
    Text& t = o.AddComponent<Text>("Upgrade", 20);
    t.align = align;
    t.anchor = anchor;
    return t;
  }
  Scene scene;
};

TEST_F(TextBoxTest, TheRoomToThePicturesEdgesInTheDirectionTheLabelGrows) {
  struct {
    const char* what;
    Vec2 at;
    TextAlign align;
    TextAnchor anchor;
    Vec2 box;
  } cases[] = {
      {"centred in the middle", {0, 0}, TextAlign::Center, TextAnchor::Middle, {120, 80}},
      {"centred low", {10, -30}, TextAlign::Center, TextAnchor::Middle, {100, 20}},
      {"left-aligned from the left", {-50, 0}, TextAlign::Left, TextAnchor::Middle, {110, 80}},
      {"right-aligned at the right", {50, 0}, TextAlign::Right, TextAnchor::Middle, {110, 80}},
      {"hanging from the top", {0, 30}, TextAlign::Center, TextAnchor::Top, {120, 70}},
      {"standing on the bottom", {0, -30}, TextAlign::Center, TextAnchor::Bottom, {120, 70}},
      {"a caption under it", {0, -46}, TextAlign::Center, TextAnchor::Middle, {0, 0}},
      {"a caption hanging from its bottom edge",
       {0, -39},
       TextAlign::Center,
       TextAnchor::Top,
       {0, 0}},
  };
  for (auto& c : cases) {
    Text& t = LabelOn({120, 80}, c.at, c.align, c.anchor);
    Vec2 box = TextBox(t);
    EXPECT_NEAR(box.x, c.box.x, 1e-3) << c.what;
    EXPECT_NEAR(box.y, c.box.y, 1e-3) << c.what;
  }
}

TEST_F(TextBoxTest, ASetBoxASiblingFrameAndAWrapWidth) {
  Text& set = LabelOn({120, 80}, {0, 0});
  set.box = {60, 0};
  EXPECT_EQ(TextBox(set), (Vec2{60, 80})) << "the set width wins, the height comes from the face";

  // A row: a node with a frame beside the label; the smaller of two pictures holds it.
  GameObject& row = scene.CreateObject("row");
  GameObject& frame = scene.CreateObject("bg", &row);
  frame.AddComponent<Sprite>("bar").size = {300, 40};
  GameObject& wide = scene.CreateObject("wide", &row);
  wide.AddComponent<Sprite>("dim").size = {3000, 2000};
  GameObject& o = scene.CreateObject("txt", &row);
  o.transform().localPosition = {-100, 0, 0};
  o.transform().localScale = {2, 2, 1};
  Text& t = o.AddComponent<Text>("x", 20);
  t.align = TextAlign::Left;
  EXPECT_EQ(TextBox(t), (Vec2{125, 20})) << "room to the right edge, in the label's own units";
  t.wrapWidth = 80;
  EXPECT_EQ(TextBox(t), (Vec2{80, 20}));
}

TEST(TextSize, ALargerSizeGrowsALabelOnlyAsFarAsItsBox) {
  TextRenderer text(nullptr, FindFonts().files);
  ASSERT_TRUE(text.ok()) << "no fonts";
  Scene scene;
  GameObject& o = scene.CreateObject("txt");
  Text& t = o.AddComponent<Text>("Heritage", 20);
  LabelSize natural = text.Measure(t, 2);
  ASSERT_GT(natural.width, 40);
  ASSERT_EQ(natural.lines, 1);
  EXPECT_NEAR(text.FittedScale(t, 2, 1.15f, {}), 1.15f, 1e-6) << "no box: the whole size";
  EXPECT_NEAR(text.FittedScale(t, 2, 1.15f, {natural.width * 2, 0}), 1.15f, 1e-6);
  EXPECT_NEAR(text.FittedScale(t, 2, 1.15f, {natural.width * 1.05f, 0}), 1.05f, 1e-4)
      << "up to the box";
  EXPECT_NEAR(text.FittedScale(t, 2, 1.15f, {natural.width * 0.8f, 0}), 1.0f, 1e-6)
      << "never below its own size";
  EXPECT_NEAR(text.FittedScale(t, 2, 0.9f, {natural.width * 0.8f, 0}), 0.9f, 1e-6)
      << "a smaller size always applies";
  // Two lines measure twice the line height.
  t.text = "Heritage\nItems";
  LabelSize two = text.Measure(t, 2);
  EXPECT_EQ(two.lines, 2);
  EXPECT_NEAR(two.height, 2 * natural.height, 1.0f);
}

}  // namespace
}  // namespace tolm
