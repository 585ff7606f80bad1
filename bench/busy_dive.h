#pragma once
// The busiest dive for benchmarks: a fresh game (PlaySession) whose diver can stay at a small-fish
// step and shoot -- a big stock, fast production, air and room in the boat -- with the automatic
// player firing at the fish it aims at, crazy time kept running (up to 50 fish) and gold fever
// armed again whenever it ends (coin pickups). Header-only, for the bench programs that time a
// busy frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game_session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/GoldFishTimer.h"
#include "play/TouchManager.h"
#include "scenes/AutoPlayer.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/Coin.h"

namespace tolm::bench {

class BusyDive {
 public:
  explicit BusyDive(uint64_t step = 10) : bot_(game_.scene()) {
    // A diver who can stay and shoot: a big stock, fast production, air and room in the boat.
    GameVar.deep_level = step;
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

  PlaySession game_;
  AutoPlayer bot_;
  BGManager* bg_ = nullptr;
  TouchManager* touch_ = nullptr;
  double fish_ = 0, harpoons_ = 0, coins_ = 0, ambient_ = 0, objects_ = 0, samples_ = 0;
};

}  // namespace tolm::bench
