// Rigid bodies: the pickups' pop-up, write-back, teleports by code and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tolm {
namespace {

// Puts small scenes on a headless platform, pushes or moves their objects, steps frames and
// compares positions and velocities with motion worked out by hand. Pickup builds the coin: a
// trigger circle, a rigid body and a Hits counter that adds one per trigger entry. Data flows both
// ways: positions written by code reach the bodies, and simulated bodies write theirs back to the
// transform, so the tests write first, then step with Frames or Seconds, then read.
struct Hits : Component {
  int count = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++count; }
};

GameObject& Pickup(Scene& scene, Vec3 at) {
  GameObject& o = scene.CreateObject("coin(Clone)");
  o.transform().localPosition = at;
  o.AddComponent<CircleCollider2D>(20.0f).isTrigger = true;
  o.AddComponent<Rigidbody2D>();
  o.AddComponent<Hits>();
  scene.Commit(o);
  return o;
}

struct PopCase {
  int k;             // the random sideways factor, -5 to 4
  float frame_time;  // the pop must not depend on the frame rate
};

class PickupPop : public ::testing::TestWithParam<PopCase> {};

// Pushed once with (2000k, 26000): up a couple of hundred units and 40k units/s sideways.
TEST_P(PickupPop, RisesAboutTwoHundredUnitsInSevenTenthsOfASecond) {
  const PopCase& c = GetParam();
  HeadlessPlatform p(HeadlessOptions{.frame_time = c.frame_time});
  GameObject& coin = Pickup(p.scene(), {320, 400, -10});
  coin.GetComponent<Rigidbody2D>()->AddForce({2000.0f * static_cast<float>(c.k), 26000});
  float top = 0;
  // Rounded, not cut, since 0.7 s is not a whole number of frames at every rate: at 144 fps it is
  // 100.8, so 101 frames run.
  int frames = static_cast<int>(std::lround(0.7f / c.frame_time));
  for (int i = 0; i < frames; ++i) {
    p.Frames(1);
    top = std::max(top, coin.transform().position().y - 400);
  }
  Vec3 at = coin.transform().position();
  EXPECT_NEAR(at.y - 400, 205, 10);  // 520 × 0.7 − 650 × 0.7² / 2
  // The upward speed is used up after 520 / 650 = 0.8 s, so at 0.7 s the highest point seen should
  // be the current one; a coin already falling would leave top above it.
  EXPECT_NEAR(top, at.y - 400, 3);   // still rising, near the top, when the flight begins
  EXPECT_NEAR(at.x - 320, 40.0f * static_cast<float>(c.k) * 0.7f, 1);
  EXPECT_EQ(at.z, -10);  // depth is the game's, never physics'
}

INSTANTIATE_TEST_SUITE_P(Scatter, PickupPop,
                         ::testing::Values(PopCase{-5, 1 / 60.0f}, PopCase{0, 1 / 60.0f},
                                           PopCase{4, 1 / 60.0f}, PopCase{-5, 1 / 30.0f},
                                           PopCase{4, 1 / 144.0f}));

TEST(Rigidbody, ImpulseAndForceAreTheSamePush) {
  HeadlessPlatform p;
  GameObject& a = Pickup(p.scene(), {0, 0, 0});
  GameObject& b = Pickup(p.scene(), {1000, 0, 0});
  a.GetComponent<Rigidbody2D>()->AddForce({500, 26000});
  b.GetComponent<Rigidbody2D>()->mass = 2;
  // The factor 2 matches b's mass, so dividing by mass cancels it. Doubling and halving are exact
  // in floating point, which lets the velocities be compared for equality.
  b.GetComponent<Rigidbody2D>()->AddImpulse(Vec2{500, 26000} * (2 * kForceTick));
  EXPECT_EQ(a.GetComponent<Rigidbody2D>()->velocity(), b.GetComponent<Rigidbody2D>()->velocity());
  p.Frames(20);
  EXPECT_NEAR(a.transform().position().y, b.transform().position().y, 1e-3);
}

TEST(Rigidbody, RemovingItLeavesAnObjectMovedByCode) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  GameObject& coin = Pickup(s, {0, 0, 0});
  coin.GetComponent<Rigidbody2D>()->AddForce({0, 26000});
  p.Seconds(0.7f);
  coin.RemoveComponent(*coin.GetComponent<Rigidbody2D>());
  Vec3 stopped = coin.transform().position();
  p.Seconds(1);
  EXPECT_EQ(coin.transform().position(), stopped);  // no gravity, no drift
  // Flying to the counter by code, it still meets triggers on its way.
  GameObject& counter = s.CreateObject("counter");
  counter.transform().localPosition = {0, 900, 0};
  counter.AddComponent<BoxCollider2D>(Vec2{60, 60});
  s.Commit(counter);
  // The coin starts near y 205 and steps 41.7 units a frame. With radius 20 it meets the counter's
  // lower edge, 870, once its centre is at 850, about 16 frames on; 30 is only a limit for a
  // missed trigger.
  for (int i = 0; i < 30 && coin.GetComponent<Hits>()->count == 0; ++i) {
    coin.transform().localPosition =
        MoveTowards(coin.transform().localPosition, {0, 900, 0}, 2500 / 60.0f);
    p.Frames(1);
  }
  EXPECT_EQ(coin.GetComponent<Hits>()->count, 1);
  EXPECT_EQ(s.System<PhysicsWorld>().bodyCount(), 2);
}

TEST(Rigidbody, CodeMayMoveItAndItCarriesOn) {
  HeadlessPlatform p;
  GameObject& coin = Pickup(p.scene(), {0, 0, 0});
  auto& body = *coin.GetComponent<Rigidbody2D>();
  // Without gravity the only motion is 120 units/s sideways, so each half second adds 60 to x, and
  // y stays where code put it.
  body.gravityScale = 0;
  body.SetVelocity({120, 0});
  p.Seconds(0.5f);
  EXPECT_NEAR(coin.transform().position().x, 60, 0.5);
  coin.transform().localPosition = {1000, 50, 0};  // teleported by game code
  p.Seconds(0.5f);
  EXPECT_NEAR(coin.transform().position().x, 1060, 0.5);
  EXPECT_NEAR(coin.transform().position().y, 50, 1e-3);
  EXPECT_NEAR(body.velocity().x, 120, 1e-3);
}

TEST(Rigidbody, SolidBodiesRestOnSolidCollidersMovedByCode) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  GameObject& floor = s.CreateObject("floor");
  floor.AddComponent<BoxCollider2D>(Vec2{1000, 40});
  s.Commit(floor);
  GameObject& box = s.CreateObject("box");
  box.transform().localPosition = {0, 200, 0};
  box.AddComponent<BoxCollider2D>(Vec2{40, 40});
  // Kept upright, so that the resting height is half the floor plus half the box; tilted, the
  // centre would settle elsewhere.
  box.AddComponent<Rigidbody2D>().freezeRotation = true;
  s.Commit(box);
  p.Seconds(3);
  EXPECT_NEAR(box.transform().position().y, 40, 2);  // 20 + 20, give or take Box2D's skin
  EXPECT_EQ(floor.transform().position(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace tolm
