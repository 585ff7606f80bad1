// The desktop application draws a frame only when it would look different from the one shown,
// draws nothing while the window is hidden, and runs game time on either way.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/DesktopApp.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/Gpu.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "render_fixture.h"

namespace tolm {
namespace {

using namespace tolm::testing;

class IdleDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(SharedOffscreen(), nullptr);
    WriteTestArt(art);
    DesktopConfig config = OffscreenAppConfig(art);
    config.fonts = FindFonts().files;
    app = DesktopApp::Create(config);
    ASSERT_NE(app, nullptr);
    Scene& scene = app->scene();
    GameObject& cam = scene.CreateObject("UICamera");
    camera = &cam.AddComponent<Camera>();
    camera->layer = Layer::UI;
    GameObject& o = scene.CreateObject("red");
    o.SetLayer(Layer::UI);
    o.transform().localPosition = {320, 480, 0};
    sprite = &o.AddComponent<Sprite>("red");
    GameObject& l = scene.CreateObject("label");
    l.SetLayer(Layer::UI);
    l.transform().localPosition = {320, 200, -1};
    label = &l.AddComponent<Text>("still", 30);
    scene.Commit(cam);
    scene.Commit(o);
    scene.Commit(l);
  }
  // Runs n frames; returns how many of them were drawn.
  uint64_t DrawnIn(int n) {
    uint64_t before = app->framesDrawn();
    for (int i = 0; i < n; ++i) app->Tick();
    return app->framesDrawn() - before;
  }
  void Push(Uint8 window_event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = window_event;
    SDL_PushEvent(&e);
  }

  TempDir art;
  std::unique_ptr<DesktopApp> app;
  Camera* camera = nullptr;
  Sprite* sprite = nullptr;
  Text* label = nullptr;
};

TEST_F(IdleDrawing, AStillSceneIsDrawnOnceAndEachChangeOnce) {
  EXPECT_EQ(DrawnIn(30), 1u);
  struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"moved a pixel", [&] { sprite->transform().localPosition.x += 2; }},
      {"tinted",
       [&] {
         sprite->color = Color{255, 0, 0, 128};
       }},
      {"filled less",
       [&] {
         sprite->fill = FillMethod::Horizontal;
         sprite->fillAmount = 0.5f;
       }},
      {"new text", [&] { label->text = "changed"; }},
      {"hidden", [&] { label->gameObject().SetActive(false); }},
      {"larger text size", [&] { camera->textScale = 1.15f; }},
  };
  for (auto& c : changes) {
    c.change();
    EXPECT_EQ(DrawnIn(20), 1u) << c.what;
  }
  // Movement under half a pixel shows nothing new.
  sprite->transform().localPosition.x += 0.2f;
  EXPECT_EQ(DrawnIn(20), 0u);
}

TEST_F(IdleDrawing, GameTimeRunsOnWhileNothingIsDrawn) {
  DrawnIn(1);
  double start = app->scene().clock().timeAsDouble();
  // Ten still seconds: the picture is only drawn again every 2 s, in case the system lost it.
  EXPECT_EQ(DrawnIn(600), 5u);
  EXPECT_NEAR(app->scene().clock().timeAsDouble() - start, 10.0, 1e-3);
  EXPECT_EQ(app->framesTicked(), 601u);
}

TEST_F(IdleDrawing, AHiddenWindowDrawsNothingAndShownAgainDrawsAtOnce) {
  DrawnIn(1);
  Push(SDL_WINDOWEVENT_HIDDEN);
  for (int i = 0; i < 10; ++i) {
    sprite->transform().localPosition.x += 5;  // moving all the time
    EXPECT_EQ(DrawnIn(1), 0u);
  }
  Push(SDL_WINDOWEVENT_SHOWN);
  EXPECT_EQ(DrawnIn(1), 1u);
  // Uncovered (exposed) without a change: drawn again, once.
  Push(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_EQ(DrawnIn(5), 1u);
}

TEST_F(IdleDrawing, ACaptureAlwaysGetsADrawnFrame) {
  DrawnIn(5);
  Image frame;
  ASSERT_TRUE(app->Tick(&frame));
  EXPECT_TRUE(PixelIs(frame, 320, 480, {255, 0, 0, 255}));
}

}  // namespace
}  // namespace tolm
