// The busiest frame of play: crazy time at a small-fish step (step 10) with up to 50 fish, the
// automatic player firing, gold fever's coin pickups flying, ambient bubbles and seaweed, the
// whole HUD. Timed: the frame's update (the player's decisions are not counted), and the same
// frame drawn offscreen (GLES2 on Mesa here). The counters are averages over the frames timed.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "game_session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/Gpu.h"
#include "platform/render/Renderer.h"
#include "play/GoldFishTimer.h"
#include "play/TouchManager.h"
#include "scenes/AutoPlayer.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/Coin.h"

namespace tolm {
namespace {

constexpr uint64_t kStep = 10;

class BusyDive {
 public:
  BusyDive() : bot_(game_.scene()) {
    // A diver who can stay and shoot: a big stock, fast production, air and room in the boat.
    GameVar.deep_level = kStep;
    GameVar.jaksal_power_level = 20;
    GameVar.jaksal_mess_level = 400;
    GameVar.jaksal_up_level = 300;
    GameVar.curr_jaksal_mess = GameVar.get_jaksal_total_mess();
    GameVar.o2_level = 2000;
    GameVar.sheep_capa_level = 5000;
    bot_.StayAtStep(true);
    if (!game_.ok()) return;
    Scene& scene = game_.scene();
    bg_ = scene.FindComponentWithTag<BGManager>("bg_manager");
    touch_ = scene.FindComponentWithTag<TouchManager>("touch_manager");
    for (int i = 0; i < 60 * 60 && bg_->phase() != BGManager::Phase::AtStep; ++i) Frame();
    for (int i = 0; i < 5 * 60; ++i) Frame();  // the water fills up
  }

  // The player acts and the fevers are kept running (untimed); then the frame, timed.
  double Frame() {
    KeepBusy();
    bot_.Step();
    const auto start = std::chrono::steady_clock::now();
    game_.platform().Frames(1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  bool AtStep() const { return bg_ && bg_->phase() == BGManager::Phase::AtStep; }
  Scene& scene() { return game_.scene(); }
  HeadlessPlatform& platform() { return game_.platform(); }

  // Counts what the frame holds (untimed); Report gives the averages over the samples.
  void Sample() {
    scene().ForEachObject([&](GameObject& o) {
      fish_ += o.CompareTag("fish");
      harpoons_ += o.name().rfind("jaksal_", 0) == 0;
      coins_ += o.GetComponent<Coin>() != nullptr;
      ambient_ += o.CompareTag("bubble") || o.CompareTag("hacho");
    });
    objects_ += static_cast<double>(scene().objectCount());
    ++samples_;
  }
  void Report(benchmark::State& state) const {
    const double n = samples_ ? samples_ : 1;
    state.counters["fish"] = fish_ / n;
    state.counters["harpoons"] = harpoons_ / n;
    state.counters["coins"] = coins_ / n;
    state.counters["ambient"] = ambient_ / n;
    state.counters["objects"] = objects_ / n;
  }

 private:
  void KeepBusy() {
    if (!AtStep() || !touch_) return;
    if (!GameVar.AUTO_ENERGY_FULL_TIME) {  // the last charge of the energy gauge
      touch_->FVector.x = 1;
      touch_->GrowEnergy();
    }
    // A full gold gauge: the player presses it (its alarm shows).
    if (!GameVar.GOLD_FEVER_TIME && touch_->aGoldFishTimer)
      for (int i = 0; i < 500 && touch_->aGoldFishTimer->fill() < 1; ++i)
        touch_->aGoldFishTimer->CreaseUP();
  }

  bench::PlaySession game_;
  AutoPlayer bot_;
  BGManager* bg_ = nullptr;
  TouchManager* touch_ = nullptr;
  double fish_ = 0, harpoons_ = 0, coins_ = 0, ambient_ = 0, objects_ = 0, samples_ = 0;
};

constexpr int kSampleEvery = 30;  // frames

void BM_BusyFrameUpdate(benchmark::State& state) {
  BusyDive dive;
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
  BusyDive dive;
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
