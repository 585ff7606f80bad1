// Trigger contacts: once per overlap that begins, on both objects, after the step, and only for
// shown objects with enabled colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tolm {
namespace {

// Records the names of the objects whose colliders it met.
struct Contacts : Component {
  std::vector<std::string> met;
  std::function<void(Collider2D&)> then;
  void OnTriggerEnter2D(Collider2D& other) override {
    met.push_back(other.gameObject().name());
    if (then) then(other);
  }
};

struct World {
  HeadlessPlatform platform;
  Scene& scene = platform.scene();

  template <class C, class... Args>
  GameObject& Make(std::string name, Vec3 at, bool trigger, Args&&... args) {
    GameObject& o = scene.CreateObject(std::move(name));
    o.transform().localPosition = at;
    o.AddComponent<C>(std::forward<Args>(args)...).isTrigger = trigger;
    o.AddComponent<Contacts>();
    scene.Commit(o);
    return o;
  }
  static Contacts& Of(GameObject& o) { return *o.GetComponent<Contacts>(); }
};

// A comb: a solid bar along the bottom (y 0..20) and three teeth (y 20..100) at x 0..40,
// 80..120 and 160..200. Concave, so it is cut into several convex pieces.
std::vector<Vec2> Comb() {
  return {{0, 0},     {200, 0},  {200, 100}, {160, 100}, {160, 20}, {120, 20},
          {120, 100}, {80, 100}, {80, 20},   {40, 20},   {40, 100}, {0, 100}};
}

struct SweepCase {
  const char* name;
  std::function<void(GameObject&)> shape;  // adds the still object's collider
  float y;                                 // height of the sweep
  int enters;                              // overlaps begun on one pass from left to right
};

class TriggerSweep : public ::testing::TestWithParam<SweepCase> {};

// A small trigger is moved by code across a still collider, left to right and back.
TEST_P(TriggerSweep, OneEnterPerOverlapOnBothObjects) {
  const SweepCase& c = GetParam();
  World w;
  GameObject& still = w.scene.CreateObject("still");
  c.shape(still);
  still.AddComponent<Contacts>();
  w.scene.Commit(still);
  GameObject& mover = w.Make<CircleCollider2D>("mover", {-60, c.y, 0}, true, 5.0f);

  for (int pass = 1; pass <= 2; ++pass) {
    float from = pass == 1 ? -60.0f : 260.0f, to = pass == 1 ? 260.0f : -60.0f;
    for (int i = 0; i <= 80; ++i) {
      mover.transform().localPosition.x = from + (to - from) * static_cast<float>(i) / 80.0f;
      w.platform.Frames(1);
    }
    EXPECT_EQ(World::Of(mover).met.size(), static_cast<size_t>(c.enters * pass)) << "pass " << pass;
    EXPECT_EQ(World::Of(still).met.size(), static_cast<size_t>(c.enters * pass)) << "pass " << pass;
  }
  for (auto& name : World::Of(mover).met) EXPECT_EQ(name, "still");
  for (auto& name : World::Of(still).met) EXPECT_EQ(name, "mover");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerSweep,
    ::testing::Values(
        SweepCase{"box",
                  [](GameObject& o) {
                    o.AddComponent<BoxCollider2D>(Vec2{200, 100}, Vec2{100, 50});
                  },
                  50, 1},
        SweepCase{"circle",
                  [](GameObject& o) {
                    o.AddComponent<CircleCollider2D>(50.0f, Vec2{100, 50});
                  },
                  50, 1},
        // Along the bar the sweep crosses every piece but never leaves the outline.
        SweepCase{"comb_bar", [](GameObject& o) { o.AddComponent<PolygonCollider2D>(Comb()); }, 10,
                  1},
        // Through the teeth it leaves and enters three times.
        SweepCase{"comb_teeth", [](GameObject& o) { o.AddComponent<PolygonCollider2D>(Comb()); },
                  70, 3},
        // A trigger-only pair reports just as a trigger against a solid does.
        SweepCase{"trigger_box",
                  [](GameObject& o) {
                    o.AddComponent<BoxCollider2D>(Vec2{200, 100}, Vec2{100, 50}).isTrigger = true;
                  },
                  50, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, SolidPairsAndPairsAcrossLayersReportNothing) {
  World w;
  GameObject& a = w.Make<BoxCollider2D>("a", {0, 0, 0}, false);
  GameObject& b = w.Make<BoxCollider2D>("b", {10, 0, 0}, false);
  GameObject& ui = w.scene.CreateObject("ui");
  ui.SetLayer(Layer::UI);
  ui.AddComponent<BoxCollider2D>().isTrigger = true;
  ui.AddComponent<Contacts>();
  w.scene.Commit(ui);
  w.platform.Frames(3);
  EXPECT_TRUE(World::Of(a).met.empty());
  EXPECT_TRUE(World::Of(b).met.empty());
  EXPECT_TRUE(World::Of(ui).met.empty());
  // Two solids moved by code do not push each other either.
  EXPECT_EQ(a.transform().position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(b.transform().position(), (Vec3{10, 0, 0}));
}

struct SwitchCase {
  const char* name;
  std::function<void(GameObject& fish, GameObject& harpoon, bool on)> turn;
};

class SwitchedOff : public ::testing::TestWithParam<SwitchCase> {};

// While switched off nothing is reported; switched on again while overlapping, it is a new overlap.
TEST_P(SwitchedOff, TakesNoContactsUntilSwitchedOn) {
  World w;
  GameObject& fish = w.Make<BoxCollider2D>("fish", {0, 0, 0}, true);
  GameObject& harpoon = w.Make<BoxCollider2D>("harpoon", {500, 0, 0}, false, Vec2{40, 10});
  GetParam().turn(fish, harpoon, false);
  w.platform.Frames(1);
  harpoon.transform().localPosition.x = 0;
  w.platform.Frames(5);
  EXPECT_TRUE(World::Of(fish).met.empty());
  EXPECT_TRUE(World::Of(harpoon).met.empty());
  GetParam().turn(fish, harpoon, true);
  w.platform.Frames(5);
  EXPECT_EQ(World::Of(fish).met, std::vector<std::string>{"harpoon"});
  EXPECT_EQ(World::Of(harpoon).met, std::vector<std::string>{"fish"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOff,
    ::testing::Values(
        SwitchCase{"trigger_disabled",
                   [](GameObject& f, GameObject&, bool on) {
                     f.GetComponent<Collider2D>()->SetEnabled(on);
                   }},
        SwitchCase{"other_disabled", [](GameObject&, GameObject& h,
                                        bool on) { h.GetComponent<Collider2D>()->SetEnabled(on); }},
        SwitchCase{"object_hidden", [](GameObject& f, GameObject&, bool on) { f.SetActive(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, TeleportedBodiesReportAfterSittingStill) {
  World w;
  GameObject& fish = w.Make<BoxCollider2D>("fish", {0, 0, 0}, true);
  GameObject& harpoon = w.Make<BoxCollider2D>("harpoon", {3000, 2000, 0}, false, Vec2{40, 10});
  w.platform.Seconds(3);  // long enough for a body that may sleep to fall asleep
  harpoon.transform().localPosition = {20, 10, 0};  // one jump, straight into the fish
  w.platform.Frames(1);
  EXPECT_EQ(World::Of(fish).met.size(), 1u);
  harpoon.transform().localPosition = {3000, 0, 0};
  w.platform.Seconds(3);
  fish.transform().localPosition = {3000, 0, 0};  // now the other one jumps
  w.platform.Frames(1);
  EXPECT_EQ(World::Of(fish).met.size(), 2u);
  EXPECT_EQ(World::Of(harpoon).met.size(), 2u);
}

TEST(Triggers, ChildrenFollowTheirParents) {
  World w;
  w.Make<BoxCollider2D>("fish", {400, 400, 0}, true, Vec2{50, 50});
  GameObject& diver = w.scene.CreateObject("diver");
  GameObject& gun = w.scene.CreateObject("gun", &diver);
  gun.transform().localPosition = {100, 0, 0};
  gun.AddComponent<CircleCollider2D>(5.0f);
  gun.AddComponent<Contacts>();
  w.scene.Commit(diver);
  w.platform.Frames(2);
  EXPECT_TRUE(World::Of(gun).met.empty());
  // Turning the parent by 90 degrees about its origin carries the child to (400, 500).
  diver.transform().localPosition = {400, 400, 0};
  diver.transform().localEulerAngles.z = 90;
  w.platform.Frames(1);
  EXPECT_TRUE(World::Of(gun).met.empty());
  diver.transform().localPosition = {400, 300, 0};  // child now at (400, 400)
  w.platform.Frames(1);
  EXPECT_EQ(World::Of(gun).met, std::vector<std::string>{"fish"});
}

// A hit fish squashes (its scale changes every frame, so its shape is rebuilt): the harpoon still
// inside it is the same overlap, not a new one each frame.
TEST(Triggers, ReshapingWhileOverlappingIsNoNewOverlap) {
  World w;
  GameObject& fish = w.Make<PolygonCollider2D>("fish", {0, 0, 0}, true, Comb());
  GameObject& harpoon = w.Make<BoxCollider2D>("harpoon", {100, 10, 0}, false, Vec2{30, 6});
  PhysicsWorld& physics = w.scene.System<PhysicsWorld>();
  w.platform.Frames(1);
  ASSERT_GT(physics.fixtureCount(*fish.GetComponent<Collider2D>()), 1);
  for (int i = 0; i < 30; ++i) {
    float squash = 1 + 0.2f * std::sin(static_cast<float>(i));
    fish.transform().localScale = {squash, 2 - squash, 1};
    fish.GetComponent<PolygonCollider2D>()->offset.x = static_cast<float>(i % 3);
    w.platform.Frames(1);
  }
  EXPECT_EQ(World::Of(fish).met.size(), 1u);
  EXPECT_EQ(World::Of(harpoon).met.size(), 1u);
}

TEST(Triggers, NoStepsWhileTimeStands) {
  World w;
  GameObject& fish = w.Make<BoxCollider2D>("fish", {0, 0, 0}, true);
  GameObject& harpoon = w.Make<BoxCollider2D>("harpoon", {500, 0, 0}, false);
  w.platform.Frames(1);
  w.scene.clock().SetTimeScale(0);
  harpoon.transform().localPosition.x = 0;
  w.platform.Frames(10);
  EXPECT_TRUE(World::Of(fish).met.empty());
  w.scene.clock().SetTimeScale(1);
  w.platform.Frames(1);
  EXPECT_EQ(World::Of(fish).met.size(), 1u);
}

// Callbacks run after the step, so they may change the world freely; a collider switched off or
// an object destroyed by one callback gets no more callbacks from the same step.
TEST(Triggers, CallbacksMayChangeTheWorld) {
  World w;
  GameObject& fish = w.Make<BoxCollider2D>("fish", {0, 0, 0}, true);
  GameObject& h1 = w.Make<BoxCollider2D>("h1", {500, 0, 0}, false, Vec2{20, 20});
  GameObject& h2 = w.Make<BoxCollider2D>("h2", {500, 100, 0}, false, Vec2{20, 20});
  int made = 0, h1_calls = 0;
  size_t seen_by_query = 0;
  World::Of(h1).then = [&](Collider2D&) { ++h1_calls; };
  World::Of(fish).then = [&](Collider2D& other) {
    // A killed fish: its collider goes off at once, the harpoon is destroyed, a pickup appears.
    fish.GetComponent<Collider2D>()->SetEnabled(false);
    w.scene.Destroy(&other.gameObject());
    GameObject& coin = w.scene.CreateObject("coin");
    coin.AddComponent<CircleCollider2D>(10.0f);
    coin.AddComponent<Rigidbody2D>().AddForce({0, 26000});
    w.scene.Commit(coin);
    ++made;
    seen_by_query = w.scene.System<PhysicsWorld>().OverlapCircleAll({0, 0}, 1000).size();
  };
  w.platform.Frames(1);
  h1.transform().localPosition = {0, 0, 0};  // both harpoons arrive in the same frame
  h2.transform().localPosition = {10, 10, 0};
  w.platform.Frames(1);
  EXPECT_EQ(World::Of(fish).met, std::vector<std::string>{"h1"});
  EXPECT_EQ(h1_calls, 0);                  // destroyed by the fish before its turn
  EXPECT_TRUE(World::Of(h2).met.empty());  // the fish's collider was off by then
  EXPECT_EQ(made, 1);
  EXPECT_EQ(seen_by_query, 2u);  // h2 and the new coin; h1 is destroyed, the fish is off
  w.platform.Frames(3);
  EXPECT_FALSE(w.scene.Find("h1"));
  EXPECT_GT(w.scene.Find("coin")->transform().position().y, 0.0f);
}

TEST(Triggers, BodiesGoWithTheirObjectsAndColliders) {
  World w;
  PhysicsWorld& physics = w.scene.System<PhysicsWorld>();
  GameObject& a = w.Make<BoxCollider2D>("a", {0, 0, 0}, true);
  GameObject& b = w.Make<CircleCollider2D>("b", {300, 0, 0}, true);
  GameObject& c = w.Make<CircleCollider2D>("c", {900, 0, 0}, true);
  w.platform.Frames(1);
  EXPECT_EQ(physics.bodyCount(), 3);
  w.scene.Destroy(&a);
  b.RemoveComponent(*b.GetComponent<Collider2D>());
  w.platform.Frames(1);
  EXPECT_EQ(physics.bodyCount(), 1);
  c.transform().localPosition = {0, 0, 0};  // where a was
  w.platform.Frames(1);
  c.transform().localPosition = {300, 0, 0};  // onto b, which has no collider any more
  w.platform.Frames(1);
  EXPECT_TRUE(World::Of(c).met.empty());
  EXPECT_TRUE(World::Of(b).met.empty());
}

}  // namespace
}  // namespace tolm
