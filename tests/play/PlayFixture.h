#pragma once
// The play scene started fresh, with the handles the play tests look at: the tap handler, the
// message popup and the record of sounds played.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"

namespace tolm::test {

class PlayTest : public ::testing::Test {
 protected:
  explicit PlayTest(GameOptions options = {}) : game(std::move(options)) { game.Frames(1); }

  Scene& scene() { return game.scene(); }
  TouchManager& touch() {
    auto* t = scene().FindComponentWithTag<TouchManager>("touch_manager");
    EXPECT_NE(t, nullptr);
    return *t;
  }
  GameObject* popup() { return game.Object("Screens/MomentMessagePop"); }
  std::string PopupText() { return game.TextOf("Screens/MomentMessagePop/txt"); }
  bool PopupShown() { return popup() && popup()->activeSelf(); }
  // Plays of a sound since the start or the last Quiet, from the audio service's record.
  int Played(const std::string& name) {
    int n = 0;
    for (const auto& play : game.platform().playedSounds()) n += play.clip == name;
    return n;
  }
  void Quiet() { game.platform().audio().ClearPlayed(); }
  // Waits until the diver is at a step and may shoot.
  void WaitForStep() {
    for (int i = 0; i < 60 * 60 && !GameVar.PUNCH_AVAIL; ++i) game.Frames(1);
    ASSERT_TRUE(GameVar.PUNCH_AVAIL) << "the diver never arrived at a step";
  }
  // Dives with the dive button and waits for the arrival.
  void GoToStep() {
    game.TapObject("HUD/dive_btn");
    WaitForStep();
  }

  GameHarness game;
};

}  // namespace tolm::test
