// The camera's wide view and the zoom easing.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "shell/CtrlCamZoomMove.h"
#include "shell/PinchZoom.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"

namespace tolm::test {
namespace {

// Drives the wide view and the zoom easing on the game's MainCamera and reads the results back
// from the camera. SetUp runs one frame, then takes the three components from that one object. If
// a lookup fails, gtest skips the test body, so no test runs with a null pointer.
class CameraHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Frames(1);
    GameObject* main = game.Object("MainCamera");
    ASSERT_NE(main, nullptr);
    camera = main->GetComponent<Camera>();
    zoom = main->GetComponent<PinchZoom>();
    ease = main->GetComponent<CtrlCamZoomMove>();
    ASSERT_TRUE(camera && zoom && ease);
  }
  GameHarness game;
  Camera* camera = nullptr;
  PinchZoom* zoom = nullptr;
  CtrlCamZoomMove* ease = nullptr;
};

TEST_F(CameraHelpers, WideAndNormalViews) {
  // The second pass shows that zooming in twice sets the same size and position instead of
  // shifting the camera further.
  for (int i = 0; i < 2; ++i) {
    zoom->Zoom_in();
    EXPECT_EQ(camera->referenceSize, (Vec2{960, 1440}));
    EXPECT_EQ(camera->transform().position(), (Vec3{-324, -372, -1000}));
    EXPECT_TRUE(GameVar.ZOOM);
  }
  zoom->Zoom_out();
  EXPECT_EQ(camera->referenceSize, (Vec2{640, 960}));
  EXPECT_EQ(camera->transform().position(), (Vec3{0, 0, -1000}));
  EXPECT_FALSE(GameVar.ZOOM);
}

TEST_F(CameraHelpers, EasingLeftAloneDoesNothing) {
  camera->zoom = 1.25f;  // written by nobody else; the easing must not touch it
  game.Seconds(2);
  EXPECT_EQ(ease->currentvalue, 1.0f);
  EXPECT_EQ(camera->zoom, 1.25f);
}

TEST_F(CameraHelpers, EasingToTheMinimumTakesItsTimeThenRests) {
  ease->ZoomToMin();
  // Halfway through a one-second move from 1.0 to 0.7 the zoom is 1.0 - 0.15 = 0.85.
  game.Seconds(0.5f);
  EXPECT_NEAR(camera->zoom, 0.85f, 0.02f);
  game.Seconds(0.6f);
  EXPECT_FLOAT_EQ(ease->currentvalue, 0.7f);
  EXPECT_FLOAT_EQ(camera->zoom, 0.7f);
  game.Seconds(1);
  EXPECT_FLOAT_EQ(camera->zoom, 0.7f);
  // Back up: the move starts from the other bound.
  ease->ZoomToWideMax();
  // One frame of 1/60 s covers 1/60 of the 0.7 between the bounds, giving about 0.7117.
  game.Frames(1);
  EXPECT_NEAR(ease->currentvalue, 0.7f + 0.7f / 60, 0.001f);
  game.Seconds(1.1f);
  EXPECT_FLOAT_EQ(camera->zoom, 1.4f);
}

}  // namespace
}  // namespace tolm::test
