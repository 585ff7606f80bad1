#pragma once
// A fresh game played by the automatic player, with the rules of Invariants checked after every
// frame. The whole-game scenarios start here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "scenes/AutoPlayer.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "support/Invariants.h"
#include "world/BGManager.h"

namespace tolm::test {

class AutoPlayTest : public ::testing::Test {
 protected:
  explicit AutoPlayTest(GameOptions options = {}) : game(std::move(options)) {
    game.Frames(2);  // every Start has run: the HUD shows its texts
    Attach();
  }

  // Plays until `done` holds after a frame or `seconds` of play have passed; the rules are
  // checked after every frame and the first broken ones kept. Returns whether `done` held.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      bot->Step();
      game.Frames(1);
      for (std::string& b : rules->Check())
        if (broken.size() < kKeptBroken) broken.push_back(b + " [" + bot->lastAction() + "]");
      if (GameVar.deep_level != last_depth_) {
        last_depth_ = GameVar.deep_level;
        depth_times.emplace_back(played, last_depth_);
      }
      played += 1.0 / 60;
      if (done()) return true;
    }
    return false;
  }
  // Plays `seconds` whatever happens.
  void Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
  }

  // Quits and starts the game again on the same save, with a new player at the wheel.
  void Restart() {
    game.Restart();
    Attach();
  }
  bool AtSurface() {
    auto* bg = game.scene().FindComponentWithTag<BGManager>("bg_manager");
    return bg && bg->phase() == BGManager::Phase::Surface;
  }
  // Presses a shown button as a finger does (two frames).
  void Press(std::string_view path) { game.TapObject(path); }

  GameHarness game;
  std::unique_ptr<AutoPlayer> bot;
  std::unique_ptr<Invariants> rules;
  std::vector<std::string> broken;                       // the first rules seen broken
  std::vector<std::pair<double, uint64_t>> depth_times;  // when each best step was reached
  double played = 0;                                     // seconds played

 private:
  static constexpr size_t kKeptBroken = 10;
  void Attach() {
    bot = std::make_unique<AutoPlayer>(game.scene());
    rules = std::make_unique<Invariants>(game.scene());
    last_depth_ = GameVar.deep_level;
  }
  uint64_t last_depth_ = 0;
};

// The broken rules, one a line, for a failure message.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace tolm::test
