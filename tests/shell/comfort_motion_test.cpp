// Reduced motion: hits no longer shake the camera, and the fever glow shows steadily instead of
// pulsing (it still shows). The choice and the text size are kept across a restart, and the key
// help's buttons switch them.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "play/PlayFixture.h"
#include "shell/ComfortSettings.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

class ReducedMotionTest : public PlayTest {
 protected:
  ComfortSettings& comfort() { return scene().System<ComfortSettings>(); }
  BGManager& bg() { return *scene().FindComponentWithTag<BGManager>("bg_manager"); }
  // Distinct camera positions over a third of a second after a hit.
  size_t CameraPlacesAfterAHit() {
    Camera* camera = FindCamera(scene(), Layer::World);
    std::set<std::pair<float, float>> seen;
    bg().CamHit();
    for (int i = 0; i < 20; ++i) {
      Vec3 p = camera->transform().position();
      seen.insert({p.x, p.y});
      game.Frames(1);
    }
    return seen.size();
  }
  // Distinct looks (tint, scale) of the fever glow over one second.
  size_t GlowLooks() {
    GameObject* glow = game.Object("HUD/fever");
    std::set<std::tuple<int, int, int, int, float>> seen;
    for (int i = 0; i < 60; ++i) {
      game.Frames(1);
      EXPECT_TRUE(glow->activeInHierarchy()) << "the fever still shows";
      Color c = glow->GetComponent<Sprite>()->color;
      seen.insert({c.r, c.g, c.b, c.a, glow->transform().localScale.x});
    }
    return seen.size();
  }
};

TEST_F(ReducedMotionTest, NoCameraShakeAndASteadyFeverGlow) {
  GoToStep();
  EXPECT_GT(CameraPlacesAfterAHit(), 3u) << "a hit shakes the camera";
  comfort().SetReducedMotion(true);
  EXPECT_EQ(CameraPlacesAfterAHit(), 1u);

  comfort().SetReducedMotion(false);
  for (int i = 0; i < 501; ++i) touch().GrowEnergy();  // crazy time
  ASSERT_TRUE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_GT(GlowLooks(), 10u) << "the glow pulses";
  comfort().SetReducedMotion(true);  // switched during the fever
  game.Frames(1);
  EXPECT_EQ(GlowLooks(), 1u);
  GameObject* glow = game.Object("HUD/fever");
  EXPECT_EQ(glow->GetComponent<Sprite>()->color, SteadyGlow::kSteady);
  EXPECT_EQ(glow->transform().localScale.x, 1.0f);
  comfort().SetReducedMotion(false);
  EXPECT_GT(GlowLooks(), 10u) << "and pulses again";
}

TEST_F(ReducedMotionTest, ChoicesAreKeptAcrossARestartAndSwitchedFromTheKeyHelp) {
  Camera* ui = FindCamera(scene(), Layer::UI);
  EXPECT_FALSE(comfort().reducedMotion());
  EXPECT_EQ(ui->textScale, 1.0f);
  game.Object("Screens/KeyHelp")->SetActive(true);
  game.Frames(1);
  EXPECT_EQ(game.TextOf("Screens/KeyHelp/panel/motion/txt"), "Reduced motion: OFF");
  game.TapObject("Screens/KeyHelp/panel/motion");
  game.TapObject("Screens/KeyHelp/panel/text_size");  // 100 -> 115
  EXPECT_EQ(game.TextOf("Screens/KeyHelp/panel/motion/txt"), "Reduced motion: ON");
  EXPECT_EQ(game.TextOf("Screens/KeyHelp/panel/text_size/txt"), "Text size: 115%");
  EXPECT_FLOAT_EQ(ui->textScale, 1.15f);

  game.Restart();
  game.Frames(2);
  EXPECT_TRUE(comfort().reducedMotion());
  EXPECT_EQ(comfort().textSize(), 115);
  EXPECT_FLOAT_EQ(FindCamera(scene(), Layer::UI)->textScale, 1.15f);
  comfort().NextTextSize();
  EXPECT_EQ(comfort().textSize(), 90) << "after the largest, the smallest";
  comfort().SetTextSize(120);
  EXPECT_EQ(comfort().textSize(), 100) << "an unknown size is the normal one";
}

}  // namespace
}  // namespace tolm::test
