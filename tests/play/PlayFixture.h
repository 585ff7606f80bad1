#pragma once
// The play scene started fresh, with the handles the play tests look at: the tap handler, the
// message popup and the sound objects played.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"

namespace tolm::test {

// Live sound objects of a sound name ("cri" counts the objects "cri(Clone)").
inline int SoundsOf(Scene& scene, const std::string& name) {
  int n = 0;
  scene.ForEachObject([&](GameObject& o) {
    if (o.name() == name + "(Clone)") ++n;
  });
  return n;
}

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
  int Sounds(const std::string& name) { return SoundsOf(scene(), name); }
  // Lets every one-shot sound of earlier steps end and be removed.
  void Quiet() { game.Seconds(5); }

  GameHarness game;
};

}  // namespace tolm::test
