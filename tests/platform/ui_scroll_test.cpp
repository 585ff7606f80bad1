// The scroll view: drag and wheel within the content's limits, a glide after a flick, and click
// buttons inside that work for taps but not for drags.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ClickButton.h"
#include "platform/ui/ScrollView.h"

namespace tolm {
namespace {

// A 400 x 300 viewport centred on (320, 480) (so y 330..630) over ten 100-unit rows: row i sits
// at y 580 - 100 i before scrolling; rows 0 to 2 are visible.
struct List {
  HeadlessPlatform platform;
  Scene& scene = platform.scene();
  Input& input = scene.input();
  ScrollView* view = nullptr;
  GameObject* content = nullptr;
  std::vector<int> clicked;

  explicit List(bool horizontal = false) {
    GameObject& cam = scene.CreateObject("ui_camera");
    cam.SetLayer(Layer::UI);
    cam.AddComponent<Camera>().layer = Layer::UI;
    scene.Commit(cam);

    GameObject& v = scene.CreateObject("list");
    v.SetLayer(Layer::UI);
    v.transform().localPosition = {320, 480, 0};
    content = &scene.CreateObject("rows", &v);
    for (int i = 0; i < 10; ++i) {
      GameObject& row = scene.CreateObject("row_" + std::to_string(i), content);
      row.transform().localPosition = horizontal ? Vec3{-150 + 100.0f * static_cast<float>(i), 0, 0}
                                                 : Vec3{0, 100 - 100.0f * static_cast<float>(i), 0};
      row.AddComponent<Sprite>("row_bg").size = horizontal ? Vec2{90, 280} : Vec2{380, 90};
      row.AddComponent<ClickButton>().onClick.Subscribe(
          [this, i](ClickButton&) { clicked.push_back(i); });
    }
    view = &v.AddComponent<ScrollView>();
    view->content = content;
    view->viewportSize = {400, 300};
    view->vertical = !horizontal;
    view->horizontal = horizontal;
    view->contentSize = horizontal ? Vec2{1000, 300} : Vec2{400, 1000};
    scene.Commit(v);
    platform.Frames(1);
  }

  // Down at `from`, moves by `by` in `steps` frames, holds still `hold` frames, lifts.
  void Drag(Vec2 from, Vec2 by, int steps = 10, int hold = 10) {
    input.PointerDown(from);
    platform.Frames(1);
    for (int k = 1; k <= steps; ++k) {
      input.PointerMove(from + by * (static_cast<float>(k) / static_cast<float>(steps)));
      platform.Frames(1);
    }
    for (int k = 0; k < hold; ++k) platform.Frames(1);
    input.PointerUp(from + by);
    platform.Frames(1);
  }
  void Tap(Vec2 at) {
    input.PointerDown(at);
    platform.Frames(1);
    input.PointerUp(at);
    platform.Frames(1);
  }
  void Wheel(float notches, Vec2 at = {320, 480}) {
    input.PointerMove(at);
    input.AddWheel(notches);
    platform.Frames(1);
  }
};

struct LimitCase {
  const char* name;
  std::function<void(List&)> act;
  float scroll;  // expected offset afterwards
};

class ScrollLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ScrollLimits, StaysWithinTheContent) {
  List l;
  GetParam().act(l);
  l.platform.Seconds(3);  // any glide is over
  EXPECT_NEAR(l.view->scroll().y, GetParam().scroll, 0.5f);
  EXPECT_EQ(l.view->scroll().x, 0);
  EXPECT_NEAR(l.content->transform().localPosition.y, GetParam().scroll, 0.5f);
  EXPECT_EQ(l.view->velocity(), (Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollLimits,
    ::testing::Values(LimitCase{"drag_up",
                                [](List& l) {
                                  l.Drag({320, 400}, {0, 200});
                                },
                                200},
                      LimitCase{"drag_sideways_ignored",
                                [](List& l) {
                                  l.Drag({320, 400}, {150, 0});
                                },
                                0},
                      LimitCase{"drag_past_the_end",
                                [](List& l) {
                                  l.Drag({320, 340}, {0, 2000}, 20);
                                },
                                700},
                      LimitCase{"drag_before_the_start",
                                [](List& l) {
                                  l.Drag({320, 600}, {0, -250});
                                },
                                0},
                      LimitCase{"drag_up_then_back",
                                [](List& l) {
                                  l.Drag({320, 400}, {0, 200});
                                  l.Drag({320, 600}, {0, -120});
                                },
                                80},
                      LimitCase{"wheel_down", [](List& l) { l.Wheel(-3); }, 180},
                      LimitCase{"wheel_past_the_end", [](List& l) { l.Wheel(-30); }, 700},
                      LimitCase{"wheel_up_at_the_start", [](List& l) { l.Wheel(5); }, 0},
                      LimitCase{"wheel_outside_the_view",
                                [](List& l) {
                                  l.Wheel(-3, {320, 100});
                                },
                                0},
                      LimitCase{"fling_glides_to_the_end",
                                [](List& l) {
                                  l.Drag({320, 340}, {0, 280}, 4, 0);
                                },
                                700},
                      LimitCase{"set_scroll_clamps",
                                [](List& l) {
                                  l.view->SetScroll({50, 5000});
                                },
                                700}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollView, AFlickGlidesOnAndSlowsDown) {
  List l;
  l.Drag({320, 350}, {0, 60}, 5, 0);  // 60 units in 5 frames: about 700 units/s at release
  float at_release = l.view->scroll().y;
  EXPECT_NEAR(at_release, 60, 0.5f);
  ASSERT_GT(l.view->velocity().y, 500);
  l.platform.Frames(10);
  float later = l.view->scroll().y;
  EXPECT_GT(later, at_release + 50);
  l.platform.Seconds(3);
  EXPECT_EQ(l.view->velocity(), (Vec2{0, 0}));
  EXPECT_GT(l.view->scroll().y, later);
  EXPECT_LT(l.view->scroll().y, 700);  // it slowed down before the end
  // A new touch stops a glide at once.
  l.Drag({320, 350}, {0, 100}, 5, 0);
  l.input.PointerDown({320, 480});
  l.platform.Frames(1);
  float held = l.view->scroll().y;
  l.platform.Frames(10);
  EXPECT_EQ(l.view->scroll().y, held);
}

TEST(ScrollView, TapsClickRowsAndDragsDoNot) {
  List l;
  l.Tap({320, 480});  // row 1
  EXPECT_EQ(l.clicked, std::vector<int>{1});
  l.Drag({320, 480}, {0, 150});  // starts on row 1, ends still on it after the content moved
  EXPECT_EQ(l.clicked, std::vector<int>{1});
  EXPECT_NEAR(l.view->scroll().y, 150, 0.5f);
  // Just past the view's threshold (but not the button's), in one frame, starting on row 2.
  l.Drag({320, 530}, {0, 11}, 1, 0);
  EXPECT_EQ(l.clicked, std::vector<int>{1});
  l.platform.Seconds(2);
  float row_3 = 580 - 300 + l.view->scroll().y;
  ASSERT_GT(row_3, 380);  // visible
  l.Tap({320, row_3});    // after drags, taps work again
  EXPECT_EQ(l.clicked, (std::vector<int>{1, 3}));
}

TEST(ScrollView, RowsOutsideTheViewportCannotBeTouched) {
  List l;
  // Row 5 sits at y 80, below the viewport: clipped away.
  l.Tap({320, 80});
  EXPECT_TRUE(l.clicked.empty());
  EXPECT_EQ(l.view->gameObject().GetComponent<ClipRect>()->size, (Vec2{400, 300}));
  l.view->SetScroll({0, 400});  // row 5 is now at y 480
  l.Tap({320, 480});
  EXPECT_EQ(l.clicked, std::vector<int>{5});
  // Nor can a drag start outside the viewport.
  l.Drag({320, 200}, {0, 100});
  EXPECT_NEAR(l.view->scroll().y, 400, 0.5f);
}

TEST(ScrollView, APopupInFrontTakesTheTouches) {
  List l;
  GameObject& popup = l.scene.CreateObject("popup");
  popup.SetLayer(Layer::UI);
  popup.transform().localPosition = {320, 480, -10};
  popup.AddComponent<BoxCollider2D>(Vec2{640, 960});
  l.scene.Commit(popup);
  l.Drag({320, 400}, {0, 200});
  l.Wheel(-3);
  l.Tap({320, 480});
  EXPECT_EQ(l.view->scroll().y, 0);
  EXPECT_TRUE(l.clicked.empty());
}

TEST(ScrollView, HorizontalViewsScrollLeftward) {
  List l(true);
  // Rows are 100 apart from x 170; the content is 1000 wide, so 600 can scroll.
  l.Drag({500, 480}, {-250, 0});
  EXPECT_NEAR(l.view->scroll().x, 250, 0.5f);
  EXPECT_NEAR(l.content->transform().localPosition.x, -250, 0.5f);
  l.Wheel(-100);
  EXPECT_NEAR(l.view->scroll().x, 600, 0.5f);
  EXPECT_TRUE(l.clicked.empty());
  l.Tap({170, 480});  // row 6 sits at 170 - 600 + 600
  EXPECT_EQ(l.clicked, std::vector<int>{6});
}

}  // namespace
}  // namespace tolm
