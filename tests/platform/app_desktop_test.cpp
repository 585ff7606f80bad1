// The desktop application on SDL's offscreen driver: a frame per Tick drawn and read back, quit
// from the game, a window shrunk to one pixel and back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/DesktopApp.h"
#include "platform/core/Scene.h"
#include "platform/render/Gpu.h"
#include "platform/render/Sprite.h"
#include "render_fixture.h"

namespace tolm {
namespace {

using namespace tolm::testing;

// Counts the frames and the quit notifications that reach a component in the scene.
struct QuitProbe : Component {
  void OnApplicationQuit() override { ++quits; }
  void Update() override { ++updates; }
  int quits = 0, updates = 0;
};

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(SharedOffscreen(), nullptr);  // keeps GL up between the applications
    WriteTestArt(art);
    DesktopConfig config = OffscreenAppConfig(art);
    config.language = "Korean";
    app = DesktopApp::Create(config);
    ASSERT_NE(app, nullptr);
    GameObject& o = app->scene().CreateObject("red");
    // The centre of the 640 x 960 picture, where the tests read the pixel.
    o.transform().localPosition = {320, 480, 0};
    o.AddComponent<Sprite>("red");
    probe = &o.AddComponent<QuitProbe>();
    app->scene().Commit(o);
  }
  // Declared before app, so the application is destroyed first, while its art folder still exists.
  TempDir art;
  std::unique_ptr<DesktopApp> app;
  // Points into app's scene; not to be used once app is gone.
  QuitProbe* probe = nullptr;
};

TEST_F(Desktop, EachTickRunsTheSceneAndDrawsIt) {
  Image frame;
  ASSERT_TRUE(app->Tick(&frame));
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 960);
  EXPECT_TRUE(PixelIs(frame, 320, 480, {255, 0, 0, 255}));
  EXPECT_EQ(app->scene().input().screenSize(), (Vec2{640, 960}));
  EXPECT_EQ(app->SystemLanguage(), "Korean");
}

// After Quit both Ticks return false and neither runs Update, so updates stays at 1 from the first
// Tick. The second one shows that the notification is not repeated.
TEST_F(Desktop, QuitEndsAfterTheFrameWithOneNotification) {
  ASSERT_TRUE(app->Tick());
  app->Quit();
  EXPECT_TRUE(app->quitRequested());
  EXPECT_FALSE(app->Tick());
  EXPECT_FALSE(app->Tick());
  EXPECT_EQ(probe->quits, 1);
  EXPECT_EQ(probe->updates, 1);
}

// Records the phase of each touch in each frame, so the list shows the order and also how many
// frames saw a touch.
struct TouchLog : Component {
  void Update() override {
    const Input& in = scene().input();
    for (int i = 0; i < in.touchCount(); ++i) phases.push_back(in.touch(i).phase);
  }
  std::vector<TouchPhase> phases;
};

TEST_F(Desktop, AQuickTapShowsItsPressInOneFrameAndItsReleaseInTheNext) {
  GameObject& o = app->scene().CreateObject("touches");
  auto& log = o.AddComponent<TouchLog>();
  app->scene().Commit(o);
  // No finger is down in this frame, so the log is still empty when the events are pushed.
  ASSERT_TRUE(app->Tick());
  // A finger down and up between two frames, as a quick tap at a low frame rate arrives.
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 1;
    e.tfinger.x = e.tfinger.y = 0.5f;
    // SDL_PushEvent returns 1 only when the event was queued; a filtered event gives 0 and fails
    // here too.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  ASSERT_TRUE(app->Tick());
  // Both events were waiting, yet this frame shows only the press. If the release were handled
  // with it, a component that polls the phase could miss the press.
  EXPECT_EQ(log.phases, (std::vector<TouchPhase>{TouchPhase::Began}));
  ASSERT_TRUE(app->Tick());
  EXPECT_EQ(log.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(Desktop, AOnePixelWindowDoesNotCrashAndTheViewRecovers) {
  app->SetWindowSize(1, 1);
  ASSERT_TRUE(app->Tick());
  EXPECT_EQ(app->pixelWidth(), 1);
  app->SetWindowSize(640, 960);
  Image frame;
  ASSERT_TRUE(app->Tick(&frame));
  EXPECT_TRUE(PixelIs(frame, 320, 480, {255, 0, 0, 255}));
  // 60 pixels right of the centre lies beyond the red sprite, so a picture left stretched by the
  // tiny window would fail here.
  EXPECT_TRUE(PixelIs(frame, 320 + 60, 480, {16, 40, 64, 255}));
}

}  // namespace
}  // namespace tolm
