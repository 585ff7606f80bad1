// The play camera's wide view switch and the zoom easing.
#include <gtest/gtest.h>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "shell/CtrlCamZoomMove.h"
#include "shell/PinchZoom.h"
#include "state/GameVar.h"

namespace tolm {
namespace {

struct CameraRig : ::testing::Test {
  HeadlessPlatform platform;
  Scene& scene = platform.scene();
  GameObject& object = scene.CreateObject("Main Camera");
  Camera& camera = object.AddComponent<Camera>();

  void SetUp() override {
    GameVar = GameVarRecord{};
    object.transform().localPosition = {0, 0, -1000};
  }
  void TearDown() override { GameVar = GameVarRecord{}; }
};

using PinchZoomTest = CameraRig;

TEST_F(PinchZoomTest, SwitchesBetweenTheNormalAndTheWideView) {
  PinchZoom& zoom = object.AddComponent<PinchZoom>();
  scene.Commit(object);
  zoom.Zoom_in();  // before the first frame too
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(camera.referenceSize, (Vec2{960, 1440}));
    EXPECT_EQ(object.transform().position(), (Vec3{-324, -372, -1000}));
    EXPECT_TRUE(GameVar.ZOOM);
    ViewRect v = camera.View({640, 960});
    EXPECT_EQ(v.left, -324);
    EXPECT_EQ(v.bottom, -372);
    EXPECT_EQ(v.width, 960);  // 1.5 times the normal view
    platform.Frames(1);
    object.SendMessage("Zoom_in");  // twice leaves the same view
  }
  object.SendMessage("Zoom_out");
  EXPECT_EQ(camera.referenceSize, (Vec2{640, 960}));
  EXPECT_EQ(object.transform().position(), (Vec3{0, 0, -1000}));
  EXPECT_FALSE(GameVar.ZOOM);
}

using CtrlCamZoomMoveTest = CameraRig;

TEST_F(CtrlCamZoomMoveTest, LeftAloneItDoesNothing) {
  auto& ease = object.AddComponent<CtrlCamZoomMove>();
  ease.aZoomCam = &camera;
  scene.Commit(object);
  camera.zoom = 0.5f;  // set by someone else: not touched
  platform.Seconds(2);
  EXPECT_EQ(ease.currentvalue, 1);
  EXPECT_EQ(ease.timePassed, 0);
  EXPECT_EQ(camera.zoom, 0.5f);
}

TEST_F(CtrlCamZoomMoveTest, EasesToTheMinimumInItsTimeAndRests) {
  auto& ease = object.AddComponent<CtrlCamZoomMove>();
  ease.aZoomCam = &camera;
  scene.Commit(object);
  ease.ZoomToMin();
  const struct {
    int frames;  // at 60 per second, counted from the entry operation
    float zoom;
  } steps[] = {{15, 0.925f}, {15, 0.85f}, {30, 0.7f}, {60, 0.7f}};
  for (auto& s : steps) {
    platform.Frames(s.frames);
    EXPECT_NEAR(camera.zoom, s.zoom, 1e-4f);
  }
  EXPECT_EQ(ease.timePassed, 0);  // at rest
}

TEST_F(CtrlCamZoomMoveTest, AReversedMoveRunsFromTheOppositeBound) {
  auto& ease = object.AddComponent<CtrlCamZoomMove>();
  ease.aZoomCam = &camera;
  scene.Commit(object);
  ease.ZoomToMin();
  platform.Frames(15);  // 0.25 s: 1 - 0.3 x 0.25
  EXPECT_NEAR(camera.zoom, 0.925f, 1e-4f);
  ease.ZoomToMax();
  platform.Frames(1);  // the time so far carries on, now measured up from the minimum
  EXPECT_NEAR(camera.zoom, 0.7f + 0.3f * (16 / 60.0f), 1e-4f);
  platform.Seconds(1);
  EXPECT_NEAR(camera.zoom, 1, 1e-6f);
  ease.ZoomToWideMax();
  platform.Seconds(0.5f);  // from the minimum 0.7 towards 1.4
  EXPECT_NEAR(camera.zoom, 0.7f + 0.7f * 0.5f, 2e-2f);
  platform.Seconds(1);
  EXPECT_NEAR(camera.zoom, 1.4f, 1e-6f);
}

}  // namespace
}  // namespace tolm
