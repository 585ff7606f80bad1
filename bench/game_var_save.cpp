// The saved game on a real file: one durable save of the 111 saved fields, one load, and for
// comparison the same number of keys written with one commit each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "state/GameVar.h"

namespace tolm {
namespace {

const TamperKeys kKeys = {"BenchBenchBenchBench1",
                          {"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee"}};

// A store in a fresh folder of the temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolm-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
    plain_ = std::make_unique<PrefStore>(PrefStore::FileIn(folder_));
    tamper_ = std::make_unique<TamperStore>(*plain_, kKeys, 1);
    GameVarRecord::AttachStore(tamper_.get());
  }
  ~BenchStore() {
    GameVarRecord::AttachStore(nullptr);
    tamper_.reset();
    plain_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  TamperStore& tamper() { return *tamper_; }

 private:
  std::string folder_;
  std::unique_ptr<PrefStore> plain_;
  std::unique_ptr<TamperStore> tamper_;
};

GameVarRecord Played() {
  GameVarRecord g;
  g.coin = 123456789012345;
  g.bosuk = 321;
  g.deep_level = 150;
  for (int k = 1; k <= kMissionCount; ++k) g.KILLSU_REWARD_LEVEL[k] = k * 17;
  g.GLASS = g.CROWN = true;
  return g;
}

void BM_GameVarSave(benchmark::State& state) {
  BenchStore store;
  GameVarRecord g = Played();
  for (auto _ : state) {
    ++g.coin;
    if (!g.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_GameVarSave)->Unit(benchmark::kMillisecond);

void BM_GameVarLoad(benchmark::State& state) {
  BenchStore store;
  const GameVarRecord saved = Played();
  saved.Save();
  for (auto _ : state) {
    GameVarRecord g;
    g.Load();
    benchmark::DoNotOptimize(g.coin);
    if (g.coin != saved.coin) state.SkipWithError("load lost the money");
  }
}
BENCHMARK(BM_GameVarLoad)->Unit(benchmark::kMillisecond);

// The same 111 protected keys, each committed (and synced) on its own.
void BM_SaveOneCommitPerKey(benchmark::State& state) {
  BenchStore store;
  std::vector<std::string> keys;
  for (int i = 0; i < 111; ++i) keys.push_back("key_" + std::to_string(i));
  int32_t n = 0;
  for (auto _ : state) {
    ++n;
    for (size_t i = 0; i < keys.size(); ++i) {
      const bool ok = i % 2 ? store.tamper().SetInt(keys[i], n)
                            : store.tamper().SetString(keys[i], std::to_string(n));
      if (!ok) state.SkipWithError("write failed");
    }
  }
}
BENCHMARK(BM_SaveOneCommitPerKey)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tolm
