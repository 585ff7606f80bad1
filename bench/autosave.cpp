// What the saves beyond the game's own moments cost inside a busy dive (fish, harpoons, both
// fevers, the HUD): a frame with no save, a frame in which the autosave writes the game (one
// durable transaction), the frames after saves in which the rolling backups take their two
// steps, and the save code made and checked (what the backup screen does on a press).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "busy_dive.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/TamperStore.h"
#include "platform/store/WallClock.h"
#include "state/GameVar.h"
#include "state/SaveCode.h"

namespace tolm {
namespace {

class BenchClock : public WallClock {
 public:
  BenchClock() { InstallWallClock(this); }
  ~BenchClock() override { InstallWallClock(nullptr); }
  int64_t Now() const override { return now; }
  int64_t now = 1'700'000'000;
};

// A busy dive, and a purchase in a frame: a mission tier that rises (mission 38's, which has no
// slot and pays nothing), so the autosave writes the game at the frame's end.
struct Dive {
  double FrameWithPurchase() {
    ++GameVar.mission_level[kMissionCount];
    return dive.Frame();
  }
  // Whether the store holds what the last purchase made.
  bool Saved() const {
    const int32_t tier = GameVar.mission_level[kMissionCount];
    return GameVarRecord::AttachedStore()->GetInt("mission_38_level", -1) == tier;
  }
  BenchClock clock;
  bench::BusyDive dive{20};
};

// A busy frame in which nothing is saved (the 30 s are far off).
void BM_BusyFrameNoSave(benchmark::State& state) {
  Dive d;
  if (!d.dive.AtStep()) state.SkipWithError("the diver never arrived");
  for (auto _ : state) {
    state.SetIterationTime(d.dive.Frame());
    d.dive.Sample();
  }
  d.dive.Report(state);
}
BENCHMARK(BM_BusyFrameNoSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A busy frame with a purchase in it: the autosave writes the whole game at its end, one durable
// transaction. The backups are not due (the clock stands still).
void BM_BusyFrameWithAutosave(benchmark::State& state) {
  Dive d;
  if (!d.dive.AtStep()) state.SkipWithError("the diver never arrived");
  d.FrameWithPurchase();  // the first save prepares a backup a frame later; not timed
  d.dive.Frame();
  for (auto _ : state) {
    state.SetIterationTime(d.FrameWithPurchase());
    if (!d.Saved()) state.SkipWithError("the purchase was not saved in its frame");
    d.dive.Sample();
  }
  d.dive.Report(state);
}
BENCHMARK(BM_BusyFrameWithAutosave)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The busy frames after saves when the backups take a step: a new snapshot of the whole store
// (SQLite's backup API into a new file, unsynced), and half a minute later making it durable and
// moving the snapshots along (an fsync, renames). The argument: seconds of real time the new
// snapshot rests before that (in play at least 30; this machine writes dirty files back after
// 10 minutes only, so the sync still has the data to write).
void BackupStep(benchmark::State& state, bool publish) {
  Dive d;
  if (!d.dive.AtStep()) state.SkipWithError("the diver never arrived");
  const int rest = publish ? static_cast<int>(state.range(0)) : 0;
  for (auto _ : state) {
    d.clock.now += 301;
    d.FrameWithPurchase();                  // a save: the recent backup is 5 minutes old
    const double prepare = d.dive.Frame();  // a new snapshot
    std::this_thread::sleep_for(std::chrono::seconds(rest));
    d.clock.now += SaveBackups::kSettle;
    d.FrameWithPurchase();              // the next save
    const double put = d.dive.Frame();  // the snapshot made durable and put in place
    state.SetIterationTime(publish ? put : prepare);
  }
}
void BM_BusyFramePreparingABackup(benchmark::State& state) { BackupStep(state, false); }
void BM_BusyFramePublishingABackup(benchmark::State& state) { BackupStep(state, true); }
BENCHMARK(BM_BusyFramePreparingABackup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFramePublishingABackup)
    ->Arg(0)
    ->Arg(35)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The backup screen: the code made when it opens, a pasted code checked before the question.
void BM_SaveCodeMakeAndCheck(benchmark::State& state) {
  Dive d;
  TamperStore& keys = *GameVarRecord::AttachedStore();
  for (auto _ : state) {
    const std::string code = MakeSaveCode(GameVar, keys);
    if (CheckSaveCode(code, keys) != SaveCodeProblem::None)
      state.SkipWithError("the code does not pass");
    state.counters["characters"] = static_cast<double>(code.size());
  }
}
BENCHMARK(BM_SaveCodeMakeAndCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolm
