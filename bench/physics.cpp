// Cost of 2D physics per frame: a busy dive (50 swimming fish with trigger boxes, 20 harpoons in
// flight, all moved by code) stepped with its callbacks, and the queries the game makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace tolm {
namespace {

struct HitCounter : Component {
  int64_t hits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

struct Dive {
  HeadlessPlatform platform;
  Scene& scene = platform.scene();
  PhysicsWorld& physics = scene.System<PhysicsWorld>();
  std::vector<GameObject*> fish, harpoons;
  std::vector<Vec2> harpoon_dir;
  std::vector<HitCounter*> counters;
  float t = 0;

  // Fish with trigger colliders meet each other too (the costly case); with solid ones only the
  // harpoons' triggers make contacts, since two solid colliders moved by code never meet.
  explicit Dive(int fish_count = 50, int harpoon_count = 20, bool polygons = false,
                bool fish_triggers = true) {
    Random& r = scene.random();
    for (int i = 0; i < fish_count; ++i) {
      GameObject& f = scene.CreateObject(i % 2 ? "sfish_3(Clone)" : "bfish_40(Clone)");
      f.transform().localPosition = {r.Float(0.0f, 640.0f), r.Float(0.0f, 960.0f), -10};
      float w = r.Float(70.0f, 300.0f);
      if (polygons && i % 5 == 0) {
        // A fish outline of 16 points with a tail notch: several convex pieces.
        std::vector<Vec2> outline;
        for (int k = 0; k < 14; ++k) {
          float a = 6.2831853f * static_cast<float>(k) / 14.0f;
          outline.push_back({0.5f * w * std::cos(a), 0.3f * w * std::sin(a)});
        }
        outline.insert(outline.begin() + 7, {{-0.3f * w, 0}});
        f.AddComponent<PolygonCollider2D>(outline).isTrigger = fish_triggers;
      } else {
        f.AddComponent<BoxCollider2D>(Vec2{w, w * 0.5f}).isTrigger = fish_triggers;
      }
      counters.push_back(&f.AddComponent<HitCounter>());
      scene.Commit(f);
      fish.push_back(&f);
    }
    for (int i = 0; i < harpoon_count; ++i) {
      GameObject& h = scene.CreateObject("jaksal_3(Clone)");
      h.AddComponent<BoxCollider2D>(Vec2{60, 12}).isTrigger = !fish_triggers;
      scene.Commit(h);
      harpoons.push_back(&h);
      harpoon_dir.push_back({});
      Launch(static_cast<size_t>(i));
    }
    platform.Frames(1);
  }

  void Launch(size_t i) {
    Random& r = scene.random();
    float angle = r.Float(0.3f, 2.8f);
    harpoon_dir[i] = {std::cos(angle), std::sin(angle)};
    harpoons[i]->transform().localPosition = {320, 60, -20};
    harpoons[i]->transform().localEulerAngles.z = angle * kRadToDeg;
  }

  // What the game's Update does to these objects in one frame: fish swim and bob, harpoons fly.
  void Move(float dt) {
    t += dt;
    for (size_t i = 0; i < fish.size(); ++i) {
      Vec3& p = fish[i]->transform().localPosition;
      p.x += (i % 2 ? 60.0f : -45.0f) * dt;
      if (p.x > 800) p.x = -160;
      if (p.x < -160) p.x = 800;
      p.y += 20.0f * std::sin(t * 2 + static_cast<float>(i)) * dt;
    }
    for (size_t i = 0; i < harpoons.size(); ++i) {
      Vec3& p = harpoons[i]->transform().localPosition;
      p.x += harpoon_dir[i].x * 1000 * dt;
      p.y += harpoon_dir[i].y * 1000 * dt;
      if (p.x < -100 || p.x > 740 || p.y > 1060) Launch(i);
    }
  }

  int64_t Hits() const {
    int64_t n = 0;
    for (auto* c : counters) n += c->hits;
    return n;
  }
};

// Moving 70 objects by code, then the physics step with its trigger callbacks (what the physics
// part of a frame costs; the rest of the frame is measured by the game's own benchmarks).
void StepBusyDive(benchmark::State& state, bool polygons, bool fish_triggers) {
  Dive d(50, 20, polygons, fish_triggers);
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < 120; ++i) {
    d.Move(dt);
    d.physics.BeforeUpdate(dt);
  }
  int64_t before = d.Hits();
  for (auto _ : state) {
    d.Move(dt);
    d.physics.BeforeUpdate(dt);
  }
  state.counters["enters/frame"] = benchmark::Counter(static_cast<double>(d.Hits() - before),
                                                      benchmark::Counter::kAvgIterations);
}
void BM_PhysicsStep50Fish20Harpoons(benchmark::State& state) {
  StepBusyDive(state, false, true);
}
void BM_PhysicsStep50Fish20HarpoonsPolygons(benchmark::State& state) {
  StepBusyDive(state, true, true);
}
void BM_PhysicsStep50SolidFish20TriggerHarpoons(benchmark::State& state) {
  StepBusyDive(state, false, false);
}
BENCHMARK(BM_PhysicsStep50Fish20Harpoons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep50Fish20HarpoonsPolygons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep50SolidFish20TriggerHarpoons)->Unit(benchmark::kMicrosecond);

// The diver's target search: every collider within a radius, in creation order.
void BM_OverlapCircle50Fish(benchmark::State& state) {
  Dive d(50, 0);
  float radius = static_cast<float>(state.range(0));
  size_t found = 0;
  for (auto _ : state) {
    auto hits = d.physics.OverlapCircleAll({320, 300}, radius);
    found = hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapCircle50Fish)->Arg(2000)->Arg(300)->Unit(benchmark::kMicrosecond);

// A tap's hit test: 40 HUD colliders on the UI layer over the 50 fish of the world.
void BM_FrontMostAt(benchmark::State& state) {
  Dive d(50, 0);
  GameObject& wc = d.scene.CreateObject("world_camera");
  wc.AddComponent<Camera>();
  d.scene.Commit(wc);
  GameObject& uc = d.scene.CreateObject("ui_camera");
  uc.SetLayer(Layer::UI);
  uc.AddComponent<Camera>().layer = Layer::UI;
  d.scene.Commit(uc);
  for (int i = 0; i < 40; ++i) {
    GameObject& b = d.scene.CreateObject("hud_" + std::to_string(i));
    b.SetLayer(Layer::UI);
    b.transform().localPosition = {40.0f + 70.0f * static_cast<float>(i % 8),
                                   40.0f + 200.0f * static_cast<float>(i / 8), 0};
    b.AddComponent<BoxCollider2D>(Vec2{60, 60});
    d.scene.Commit(b);
  }
  d.platform.Frames(1);
  int k = 0;
  for (auto _ : state) {
    Vec2 p{static_cast<float>((k * 37) % 640), static_cast<float>((k * 91) % 960)};
    ++k;
    benchmark::DoNotOptimize(d.physics.FrontMostAt(p));
  }
}
BENCHMARK(BM_FrontMostAt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolm
