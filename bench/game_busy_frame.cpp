// The busiest frame of play: crazy time at a small-fish step (step 10) with up to 50 fish, the
// automatic player firing, gold fever's coin pickups flying, ambient bubbles and seaweed, the
// whole HUD. Timed: the frame's update (the player's decisions are not counted), and the same
// frame drawn offscreen (GLES2 on Mesa here). The counters are averages over the frames timed.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "busy_dive.h"
#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/Gpu.h"
#include "platform/render/Renderer.h"

namespace tolm {
namespace {

constexpr int kSampleEvery = 30;  // frames

void BM_BusyFrameUpdate(benchmark::State& state) {
  bench::BusyDive dive;
  if (!dive.AtStep()) return state.SkipWithError("the diver never reached the step");
  int frame = 0;
  for (auto _ : state) {
    state.SetIterationTime(dive.Frame());
    if (++frame % kSampleEvery == 0) dive.Sample();
  }
  dive.Report(state);
}
BENCHMARK(BM_BusyFrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BusyFrameRendered(benchmark::State& state) {
  auto gpu = OffscreenRenderer::Create(640, 960);
  if (!gpu) return state.SkipWithError("no offscreen renderer");
  bench::BusyDive dive;
  if (!dive.AtStep()) return state.SkipWithError("the diver never reached the step");
  FontLookup fonts = FindFonts();
  Renderer renderer(gpu->sdl(), dive.platform().art(),
                    fonts.error.empty() ? &fonts.files : nullptr);
  SDL_Rect one{0, 0, 1, 1};
  uint32_t pixel = 0;
  for (int i = 0; i < 3; ++i) renderer.Render(dive.scene(), 640, 960);  // rasterized and cached
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    dive.Frame();
    if (++frame % kSampleEvery == 0) dive.Sample();
    state.ResumeTiming();
    renderer.Render(dive.scene(), 640, 960);
    SDL_RenderPresent(gpu->sdl());
    SDL_RenderReadPixels(gpu->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);  // waits for the GPU
  }
  dive.Report(state);
  state.counters["sprites"] = renderer.stats().sprites;
  state.counters["labels"] = renderer.stats().labels;
  state.SetLabel(gpu->description());
}
BENCHMARK(BM_BusyFrameRendered)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolm
