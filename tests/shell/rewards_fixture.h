#pragma once
// The play scene for the reward, settings and ranking tests: the screen fixture plus the sounds
// the player heard and a short way to press the buttons of these screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/app/HeadlessPlatform.h"
#include "screens/ScreenFixture.h"

namespace tolm::test {

class RewardsFixture : public ScreenFixture {
 public:
  using ScreenFixture::ScreenFixture;

  // How often `sound` was played since the start or the last ForgetSounds.
  int Played(std::string_view sound) {
    const auto& played = game().platform().playedSounds();
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const PlayedSound& p) { return p.clip == sound; }));
  }
  void ForgetSounds() { game().platform().audio().ClearPlayed(); }

  // Presses a button of a screen by its path under "Screens/".
  void PressOn(std::string_view path) { Press("Screens/" + std::string(path)); }
};

}  // namespace tolm::test
