// Whole-game play on the headless platform: the automatic player from a fresh save, for an hour
// of play (the figure of the design's table) and for ten minutes with each audio output.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "scenes/AutoPlayer.h"

namespace tolm {
namespace {

void Play(benchmark::State& state, double seconds, AudioOutput audio) {
  for (auto _ : state) {
    bench::PlaySession game(1, audio);
    if (!game.ok()) return state.SkipWithError(game.error().c_str());
    AutoPlaySummary last;
    RunAutoPlay(game.platform(), seconds, [&](const AutoPlaySummary& s) { last = s; });
    state.counters["best_step"] = static_cast<double>(last.deep_level);
    state.counters["kills"] = static_cast<double>(last.kills);
    state.counters["frames_per_s"] =
        benchmark::Counter(seconds * 60, benchmark::Counter::kIsIterationInvariantRate);
  }
}

void BM_HourOfPlay(benchmark::State& state) {
  Play(state, 3600, AudioOutput::Silent);
}
BENCHMARK(BM_HourOfPlay)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_TenMinutesOfPlay(benchmark::State& state) {
  Play(state, 600, state.range(0) ? AudioOutput::Loopback : AudioOutput::Silent);
}
BENCHMARK(BM_TenMinutesOfPlay)
    ->ArgName("loopback")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace tolm
