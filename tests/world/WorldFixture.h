#pragma once
// The play scene started fresh with handles on the dive world: the dive controller, the fish
// manager, the oxygen gauge, and helpers that dive to a step and hit fish the way a harpoon does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "world/BGManager.h"
#include "world/FishManager.h"
#include "world/Fish_Level_1.h"
#include "world/O2Timer.h"

namespace tolm::test {

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(GameOptions options = {}) : game(std::move(options)) { game.Frames(2); }

  Scene& scene() { return game.scene(); }
  // The text of the short message popup (alerts).
  std::string Message() { return game.TextOf("Screens/MomentMessagePop/txt"); }
  BGManager& bg() { return *scene().FindComponentWithTag<BGManager>("bg_manager"); }
  FishManager& fish() { return *scene().FindComponentWithTag<FishManager>("fish_manager"); }
  O2Timer& o2() { return *bg().aO2Timer; }

  // Unlocks `step` and dives there from the surface, waiting for the arrival.
  void DiveTo(uint64_t step) {
    if (GameVar.deep_level < step) GameVar.deep_level = step;
    bg().SetSelectDeepPos(step);
    WaitFor(BGManager::Phase::AtStep, 60);
  }
  // Runs frames until the dive controller is in `phase` (at most `seconds`).
  void WaitFor(BGManager::Phase phase, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && bg().phase() != phase; ++i)
      game.Frames(1);
    ASSERT_EQ(bg().phase(), phase);
  }
  void GoUpAndSurface() {
    bg().GoUpSea("button");
    WaitFor(BGManager::Phase::Surface, 30);
  }

  std::vector<Fish_Level_1*> Fish() {
    std::vector<Fish_Level_1*> out;
    for (GameObject* o : scene().FindGameObjectsWithTag("fish"))
      if (auto* f = o->GetComponent<Fish_Level_1>()) out.push_back(f);
    return out;
  }
  // The fish touched the shooting zone and the diver picked it.
  void MakeHittable(Fish_Level_1& f) {
    bool deep = GameVar.target_deep_level > 225;
    f.Touch(*game.Object(deep ? "World/left_box_col_1" : "World/left_box_col"));
    f.Targeted();
  }
  // One harpoon reaches the fish.
  void Harpoon(Fish_Level_1& f) {
    GameObject& harpoon = scene().CreateObject("jaksal_1(Clone)");
    scene().Commit(harpoon);
    f.Touch(harpoon);
  }
  // Hits the fish until it is killed; returns the number of hits.
  int Kill(Fish_Level_1& f) {
    MakeHittable(f);
    int hits = 0;
    while (!f.killed() && hits < 1000) {
      Harpoon(f);
      ++hits;
    }
    return hits;
  }
  // Kills `n` fish of the step, letting the spawner refill and the shot delay pass.
  void KillFish(int n) {
    for (int i = 0; i < n; ++i) {
      Kill(SomeFishAlive());
      game.Seconds(0.8f);
    }
  }
  Fish_Level_1& SomeFishAlive() {
    for (int i = 0; i < 120; ++i) {
      for (Fish_Level_1* f : Fish())
        if (!f->killed() && !f->DISAPPEAR && f->aFishManager) return *f;  // swimming
      game.Frames(1);
    }
    ADD_FAILURE() << "no fish swims";
    return *Fish().front();
  }

  // Runs `f` inside the next frame's update, where objects destroyed stay until the frame ends.
  void DuringAFrame(std::function<void()> f) {
    struct Once : Component {
      std::function<void()> f;
      void Update() override {
        if (f) std::exchange(f, nullptr)();
      }
    };
    GameObject& o = scene().CreateObject("during_a_frame");
    o.AddComponent<Once>().f = std::move(f);
    scene().Commit(o);
    game.Frames(2);
  }

  GameHarness game;
};

}  // namespace tolm::test
