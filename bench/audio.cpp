// Cost of sound per frame through the loopback device (the real mixer) and with silent output:
// many sources started and stopped every frame, many playing at once, an idle frame, and opening
// a headless platform.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"

namespace tolm {
namespace {

AudioOutput OutputOf(const benchmark::State& state) {
  return state.range(0) == 0 ? AudioOutput::Loopback : AudioOutput::Silent;
}

std::vector<AudioSource*> MakeSources(HeadlessPlatform& p, int n, const char* clip, bool loop) {
  std::vector<AudioSource*> sources;
  for (int i = 0; i < n; ++i) {
    GameObject& o = p.scene().CreateObject("sound");
    sources.push_back(&o.AddComponent<AudioSource>(clip, loop));
    sources.back()->SetPitch(1.0f + 0.05f * static_cast<float>(i % 20));
    p.scene().Commit(o);
  }
  p.audio().ClipLength(clip);  // decoded before timing starts
  return sources;
}

// 40 one-shots ("hit") started, one frame rendered, all stopped: per frame.
void BM_Audio40StartStopPerFrame(benchmark::State& state) {
  HeadlessPlatform p(HeadlessOptions{.audio = OutputOf(state)});
  std::vector<AudioSource*> sources = MakeSources(p, 40, "hit", false);
  for (auto _ : state) {
    for (auto* s : sources) s->Play();
    p.Frames(1);
    for (auto* s : sources) s->Stop();
    p.audio().ClearPlayed();
  }
  state.SetLabel(state.range(0) == 0 ? "loopback" : "silent");
}
BENCHMARK(BM_Audio40StartStopPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 40 looping sources mixed continuously, at 20 different pitches: per frame.
void BM_Audio40PlayingPerFrame(benchmark::State& state) {
  HeadlessPlatform p(HeadlessOptions{.audio = OutputOf(state)});
  std::vector<AudioSource*> sources = MakeSources(p, 40, "fever_bg", true);
  for (auto* s : sources) s->Play();
  for (auto _ : state) p.Frames(1);
  state.SetLabel(state.range(0) == 0 ? "loopback" : "silent");
}
BENCHMARK(BM_Audio40PlayingPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame with nothing playing: what sound adds to every headless frame.
void BM_AudioIdleFrame(benchmark::State& state) {
  HeadlessPlatform p(HeadlessOptions{.audio = OutputOf(state)});
  for (auto _ : state) p.Frames(1);
  state.SetLabel(state.range(0) == 0 ? "loopback" : "silent");
}
BENCHMARK(BM_AudioIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Making and dropping a headless platform (every test does it once).
void BM_HeadlessPlatformOpenClose(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessPlatform p(HeadlessOptions{.audio = OutputOf(state)});
    benchmark::DoNotOptimize(&p);
  }
  state.SetLabel(state.range(0) == 0 ? "loopback" : "silent");
}
BENCHMARK(BM_HeadlessPlatformOpenClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolm
