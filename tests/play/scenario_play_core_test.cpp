// From the intro to the first harpoon: the way a new player comes into the game.
#include "PlayFixture.h"

namespace tolm::test {
namespace {

GameOptions FromTheIntro() {
  GameOptions options;
  options.scene = "IntroScene";
  options.load_save = false;
  return options;
}

class FirstShotTest : public PlayTest {
 protected:
  FirstShotTest() : PlayTest(FromTheIntro()) {}
};

TEST_F(FirstShotTest, TouchesLeadIntoPlayAndATapAtTheFirstStepFiresTheHarpoon) {
  game.TapScreen({320, 480});  // signs in
  game.TapScreen({320, 480});  // starts
  game.Frames(3);
  ASSERT_EQ(scene().sceneName(), "LifeScene");
  EXPECT_EQ(game.TextOf("HUD/jaksal_bar/txt"), "100/100");

  GoToStep();

  Quiet();
  game.TapWorld({420, 460});  // open water
  EXPECT_EQ(Played("shoot"), 1);
  EXPECT_NE(scene().Find("jaksal_1(Clone)"), nullptr);
  EXPECT_EQ(GameVar.curr_jaksal_mess, 99u);
}

}  // namespace
}  // namespace tolm::test
