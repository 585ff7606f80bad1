// Resident memory of the process after half an hour of the automatic player (VmRSS), against the
// same process with the play scene just loaded.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "scenes/AutoPlayer.h"

namespace tolm {
namespace {

void BM_ResidentAfterHalfHour(benchmark::State& state) {
  for (auto _ : state) {
    bench::PlaySession game;
    if (!game.ok()) return state.SkipWithError(game.error().c_str());
    state.counters["loaded_MB"] = bench::ResidentMegabytes();
    AutoPlaySummary last;
    RunAutoPlay(game.platform(), 30 * 60, [&](const AutoPlaySummary& s) { last = s; });
    state.counters["resident_MB"] = bench::ResidentMegabytes();
    state.counters["objects"] = static_cast<double>(game.scene().objectCount());
    state.counters["best_step"] = static_cast<double>(last.deep_level);
  }
}
BENCHMARK(BM_ResidentAfterHalfHour)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace tolm
