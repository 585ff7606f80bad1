// Overlap queries (stable order) and the front-most hit under a screen point.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"

namespace tolm {
namespace {

struct Stage {
  HeadlessPlatform platform;
  Scene& scene = platform.scene();
  PhysicsWorld& physics = scene.System<PhysicsWorld>();
  Camera* world_cam = nullptr;
  Camera* ui_cam = nullptr;

  Stage() {
    // The world camera looks at (1000, 2000)-(1640, 2960); the UI camera at the design area.
    GameObject& w = scene.CreateObject("world_camera");
    w.transform().localPosition = {1000, 2000, -1000};
    world_cam = &w.AddComponent<Camera>();
    GameObject& u = scene.CreateObject("ui_camera");
    u.SetLayer(Layer::UI);
    ui_cam = &u.AddComponent<Camera>();
    ui_cam->layer = Layer::UI;
    scene.Commit(w);
    scene.Commit(u);
  }

  GameObject& Box(std::string name, Vec3 at, Vec2 size = {100, 100}, Layer layer = Layer::World,
                  GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(std::move(name), parent);
    o.SetLayer(layer);
    o.transform().localPosition = at;
    o.AddComponent<BoxCollider2D>(size);
    scene.Commit(o);
    return o;
  }
};

std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->gameObject().name());
  return out;
}

std::string NameOf(Collider2D* c) {
  return c ? c->gameObject().name() : "none";
}

TEST(OverlapCircle, ReturnsCollidersInCreationOrderWhereverTheyAre) {
  Stage s;
  // Made in this order, placed so that neither distance nor position sorts them the same way.
  const float xs[] = {300, -250, 50, 900, -40, 120};
  std::vector<GameObject*> fish;
  for (int i = 0; i < 6; ++i) {
    GameObject& o = s.scene.CreateObject("fish_" + std::to_string(i));
    o.transform().localPosition = {xs[i], static_cast<float>(40 * i), 0};
    if (i % 2)
      o.AddComponent<CircleCollider2D>(30.0f).isTrigger = true;
    else
      o.AddComponent<BoxCollider2D>(Vec2{80, 40});
    s.scene.Commit(o);
    fish.push_back(&o);
  }
  s.platform.Frames(1);
  const std::vector<std::string> in_range{"fish_0", "fish_1", "fish_2", "fish_4", "fish_5"};
  EXPECT_EQ(Names(s.physics.OverlapCircleAll({0, 0}, 400)), in_range);
  // Moving them (without a frame in between) changes neither membership nor order.
  for (auto* f : fish) f->transform().localPosition.y += 17;
  std::swap(fish[1]->transform().localPosition, fish[4]->transform().localPosition);
  EXPECT_EQ(Names(s.physics.OverlapCircleAll({0, 17}, 400)), in_range);
  // Hidden objects, disabled colliders and other layers are left out.
  fish[2]->SetActive(false);
  fish[5]->GetComponent<Collider2D>()->SetEnabled(false);
  s.Box("ui_panel", {0, 0, 0}, {100, 100}, Layer::UI);
  EXPECT_EQ(Names(s.physics.OverlapCircleAll({0, 17}, 400)),
            (std::vector<std::string>{"fish_0", "fish_1", "fish_4"}));
}

TEST(OverlapCircle, TestsTheShapeNotItsBounds) {
  Stage s;
  GameObject& box = s.Box("box", {0, 0, 0}, {100, 100});
  box.transform().localEulerAngles.z = 45;  // a diamond reaching 70.7 units along the axes
  s.Box("far", {300, 0, 0});
  // Near the corner of the bounds but outside the diamond, then just inside its tip.
  EXPECT_TRUE(s.physics.OverlapCircleAll({60, 60}, 10).empty());
  EXPECT_EQ(Names(s.physics.OverlapCircleAll({78, 0}, 10)), std::vector<std::string>{"box"});
}

struct FrontCase {
  const char* name;
  std::function<void(Stage&)> build;
  Vec2 screen;
  const char* expected;
};

class FrontMost : public ::testing::TestWithParam<FrontCase> {};

// The world camera's view starts at (1000, 2000): screen (100, 100) is world (1100, 2100).
TEST_P(FrontMost, PicksTheNearestShownCollider) {
  Stage s;
  GetParam().build(s);
  EXPECT_EQ(NameOf(s.physics.FrontMostAt(GetParam().screen)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontMost,
    ::testing::Values(
        FrontCase{"world_only",
                  [](Stage& s) {
                    s.Box("fish", {1100, 2100, 0});
                  },
                  {100, 100},
                  "fish"},
        FrontCase{"ui_over_world",
                  [](Stage& s) {
                    s.Box("fish", {1100, 2100, -50});
                    s.Box("button", {100, 100, 10}, {100, 100}, Layer::UI);
                  },
                  {100, 100},
                  "button"},
        FrontCase{"ui_elsewhere",
                  [](Stage& s) {
                    s.Box("fish", {1100, 2100, 0});
                    s.Box("button", {500, 500, 0}, {100, 100}, Layer::UI);
                  },
                  {100, 100},
                  "fish"},
        FrontCase{"nearer_z_wins",
                  [](Stage& s) {
                    s.Box("far", {1100, 2100, 5});
                    s.Box("near", {1120, 2100, -5});
                    s.Box("middle", {1100, 2120, 0});
                  },
                  {100, 100},
                  "near"},
        FrontCase{"equal_z_later_wins",
                  [](Stage& s) {
                    s.Box("panel", {100, 100, 0}, {400, 400}, Layer::UI);
                    s.Box("row", {100, 100, 0}, {50, 50}, Layer::UI);
                  },
                  {100, 100},
                  "row"},
        // Tree order, not creation order: a child made late still lies under a later root.
        FrontCase{"equal_z_tree_order",
                  [](Stage& s) {
                    GameObject& first = s.Box("first_panel", {100, 100, 0}, {400, 400}, Layer::UI);
                    s.Box("second_panel", {100, 100, 0}, {300, 300}, Layer::UI);
                    s.Box("late_child", {0, 0, 0}, {50, 50}, Layer::UI, &first);
                  },
                  {100, 100},
                  "second_panel"},
        FrontCase{"hidden_skipped",
                  [](Stage& s) {
                    s.Box("far", {1100, 2100, 5});
                    s.Box("near", {1100, 2100, -5}).SetActive(false);
                  },
                  {100, 100},
                  "far"},
        FrontCase{"disabled_skipped",
                  [](Stage& s) {
                    s.Box("far", {1100, 2100, 5});
                    s.Box("near", {1100, 2100, -5}).GetComponent<Collider2D>()->SetEnabled(false);
                  },
                  {100, 100},
                  "far"},
        FrontCase{"clipped_skipped",
                  [](Stage& s) {
                    s.Box("panel", {100, 100, 5}, {300, 300}, Layer::UI);
                    GameObject& view = s.scene.CreateObject("view");
                    view.SetLayer(Layer::UI);
                    view.transform().localPosition = {300, 300, 0};
                    view.AddComponent<ClipRect>().size = {100, 100};
                    s.scene.Commit(view);
                    s.Box("row", {-200, -200, -10}, {50, 50}, Layer::UI, &view);  // at (100, 100)
                  },
                  {100, 100},
                  "panel"},
        FrontCase{"nothing",
                  [](Stage& s) {
                    s.Box("fish", {1500, 2500, 0});
                  },
                  {100, 100},
                  "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrontMost, FollowsTheWindowShape) {
  Stage s;
  // A window twice as wide as the design sees 640 more units around the same centre.
  s.scene.input().SetScreenSize({2560, 1920});
  // The view runs from x 680 to 1960, so x 800 lies left of the design area (1000..1640).
  s.Box("edge", {800, 2480, 0}, {20, 20});
  EXPECT_EQ(NameOf(s.physics.FrontMostAt({(800 - 680) * 2, (2480 - 2000) * 2})), "edge");
  s.scene.input().SetScreenSize({640, 960});
  EXPECT_EQ(NameOf(s.physics.FrontMostAt({(800 - 680) * 2, (2480 - 2000) * 2})), "none");
}

TEST(IsFrontMostAt, OnlyWhatIsNearerByMoreThanTheToleranceBlocks) {
  const struct {
    float other_z;
    bool front;
  } cases[] = {{5, true}, {0, true}, {-0.005f, true}, {-0.02f, false}, {-3, false}};
  for (auto& c : cases) {
    Stage s;
    GameObject& button = s.Box("button", {100, 100, 0}, {100, 100}, Layer::UI);
    s.Box("other", {120, 100, c.other_z}, {100, 100}, Layer::UI);
    EXPECT_EQ(s.physics.IsFrontMostAt(*button.GetComponent<Collider2D>(), {100, 100}), c.front)
        << "other at z " << c.other_z;
  }
}

TEST(IsFrontMostAt, AnyUiColliderCoversTheWorld) {
  Stage s;
  GameObject& box = s.Box("gift_box", {1100, 2100, -900});
  Collider2D& c = *box.GetComponent<Collider2D>();
  EXPECT_TRUE(s.physics.IsFrontMostAt(c, {100, 100}));
  GameObject& popup = s.Box("popup", {100, 100, 50}, {200, 200}, Layer::UI);
  EXPECT_FALSE(s.physics.IsFrontMostAt(c, {100, 100}));
  popup.SetActive(false);
  EXPECT_TRUE(s.physics.IsFrontMostAt(c, {100, 100}));
  EXPECT_FALSE(s.physics.IsFrontMostAt(c, {300, 300}));  // not under the pointer at all
}

// A collider takes its object's world position, z rotation, scale and mirroring.
TEST(OverlapPoint, FollowsTheWholeTransform) {
  Stage s;
  GameObject& parent = s.scene.CreateObject("parent");
  parent.transform().localPosition = {500, 500, 0};
  parent.transform().localScale = {2, 2, 1};
  parent.transform().localEulerAngles = {0, 180, 0};  // faces left: x is mirrored
  GameObject& child = s.scene.CreateObject("child", &parent);
  child.transform().localPosition = {50, 0, 0};                  // world (400, 500)
  child.AddComponent<BoxCollider2D>(Vec2{20, 10}, Vec2{10, 0});  // world x 360..400, y 490..510
  s.scene.Commit(parent);
  Collider2D& c = *child.GetComponent<Collider2D>();
  const struct {
    Vec2 p;
    bool inside;
  } points[] = {{{380, 500}, true}, {{362, 508}, true}, {{420, 500}, false}, {{380, 515}, false}};
  for (auto& p : points) EXPECT_EQ(c.OverlapPoint(p.p), p.inside) << p.p.x << "," << p.p.y;
  parent.transform().localEulerAngles = {0, 0, 90};  // now turned a quarter instead
  // child at (500, 600); the box runs from y 600 to 640 and x 490 to 510.
  EXPECT_TRUE(c.OverlapPoint({500, 630}));
  EXPECT_FALSE(c.OverlapPoint({380, 500}));
  parent.transform().localScale = {0, 0, 1};  // collapsed: covers nothing
  EXPECT_FALSE(c.OverlapPoint({500, 500}));
}

}  // namespace
}  // namespace tolm
