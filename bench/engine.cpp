// Cost of the engine core per frame: the scheduler under load, and object churn from templates.
#include <benchmark/benchmark.h>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"

namespace tolm {
namespace {

struct Host : Component {};

Routine Pulse(int& counter) {
  for (;;) {
    co_await wait_seconds(0.05f);
    ++counter;
    co_await next_frame();
  }
}

// 1,000 repeating invocations with periods from 0.01 s to 1 s and 200 looping routines.
void BM_SchedulerFrame(benchmark::State& state) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  GameObject& o = s.CreateObject("host");
  auto& host = o.AddComponent<Host>();
  s.Commit(o);
  int calls = 0, pulses = 0;
  for (int i = 0; i < 1000; ++i) {
    float period = 0.01f + 0.99f * static_cast<float>(i % 100) / 99.0f;
    host.InvokeRepeating("inv" + std::to_string(i), [&calls] { ++calls; }, period, period);
  }
  for (int i = 0; i < 200; ++i) host.StartCoroutine(Pulse(pulses));
  p.Frames(60);
  for (auto _ : state) p.Frames(1);
  state.counters["invocations/frame"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(pulses);
}
BENCHMARK(BM_SchedulerFrame)->Unit(benchmark::kMicrosecond);

// Instantiating 1,000 copies of a three-object template and destroying them again.
void BM_InstantiateDestroy1000(benchmark::State& state) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  s.resources().Register("Prefabs/bench/fish", [](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateObject("fish");
    root.SetTag("fish");
    root.AddComponent<Host>();
    scene.CreateObject("img", &root);
    scene.CreateObject("head_pos", &root);
    return root;
  });
  std::vector<GameObject*> made;
  made.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) made.push_back(s.Instantiate("Prefabs/bench/fish", {float(i), 0, 0}));
    p.Frames(1);
    for (auto* f : made) s.Destroy(f);
    made.clear();
    p.Frames(1);
  }
}
BENCHMARK(BM_InstantiateDestroy1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolm
