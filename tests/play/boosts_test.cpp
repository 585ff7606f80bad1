// The five boosts: prices, exclusion, the countdowns and their pauses.
#include <string>

#include "PlayFixture.h"
#include "platform/render/Text.h"

namespace tolm::test {
namespace {

// Starts boosts through the tap handler, lets game time pass and checks gems, GameVar flags,
// countdown texts and button faces. Boosts 1 to 3 multiply the shot's power and 4 and 5 shoot
// automatically; one of each group can run at a time. The constructor sets PUNCH_AVAIL by hand, so
// most tests need no dive. Many waits run 0.05 s past a whole second, so that the check falls
// clearly after the tick it is about.
class BoostTest : public PlayTest {
 protected:
  BoostTest() {
    GameVar.PUNCH_AVAIL = true;  // at a depth step
  }
  // The faces and texts of button n, wherever the dive HUD has put the boost panel.
  std::string Count(int n) { return touch().time_txt[n]->text; }
  // A button has two faces, time_b while its boost runs and time_a while it doesn't, so a start or
  // an end has to switch both.
  bool Running(int n) { return touch().time_b[n]->activeSelf(); }
  bool Idle(int n) { return touch().time_a[n]->activeSelf(); }
  std::string Label(int n) { return touch().item_txt[n]->text; }
  // What the boost button n does.
  void Press(int n) { touch().gameObject().SendMessage("item_" + std::to_string(n)); }
};

TEST_F(BoostTest, ExactlyTheGemsOfThePriceBuyThePowerBoost) {
  GameVar.bosuk = 10;
  touch().item_1();
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_TRUE(GameVar.POWER_2BE);
  EXPECT_TRUE(Running(1));
  EXPECT_FALSE(Idle(1));
  EXPECT_EQ(Count(1), "30");
  EXPECT_EQ(game.TextOf("HUD/bosuk_txt"), "0");
  EXPECT_EQ(Played("item"), 1);
}

TEST_F(BoostTest, TooFewGemsSayNotEnoughAndChangeNothing) {
  struct {
    int n;
    int32_t gems;
  } cases[] = {{1, 9}, {2, 9}, {3, 9}, {4, 2}, {5, 9}};
  // Each amount is one gem short of the price, which is 3 for boost 4 and 10 for the others.
  for (auto& c : cases) {
    GameVar.bosuk = c.gems;
    Quiet();
    // Goes by method name as the button does, so item_4 and item_5 are reached without the bool
    // that direct calls pass.
    Press(c.n);
    EXPECT_EQ(GameVar.bosuk, c.gems) << c.n;
    EXPECT_EQ(PopupText(), "Not enough gems") << c.n;
    EXPECT_EQ(Played("cri"), 1) << c.n;
    EXPECT_FALSE(Running(c.n)) << c.n;
  }
  EXPECT_FALSE(GameVar.POWER_2BE || GameVar.POWER_5BE || GameVar.POWER_10BE ||
               GameVar.AUTO_TOUCH_TIME_1M || GameVar.AUTO_TOUCH_TIME_5M);
}

TEST_F(BoostTest, OnePowerBoostAtATimeTheOthersAreIgnoredSilently) {
  // Enough for all three power boosts, so the two ignored ones can't be failing for lack of gems;
  // only the first 10 are spent.
  GameVar.bosuk = 30;
  touch().item_1();
  Quiet();
  touch().item_2();
  touch().item_3();
  EXPECT_EQ(GameVar.bosuk, 20);
  EXPECT_FALSE(GameVar.POWER_5BE || GameVar.POWER_10BE);
  EXPECT_EQ(Played("cri") + Played("item"), 0);
  EXPECT_FALSE(PopupShown());
  // A power boost and an auto-shooting boost run together.
  touch().item_4(false);
  EXPECT_TRUE(GameVar.AUTO_TOUCH_TIME_1M);
  EXPECT_EQ(GameVar.bosuk, 17);
}

TEST_F(BoostTest, PowerBoostCountsDownThirtySecondsAndEndsOnTheThirtyFirstTick) {
  GameVar.bosuk = 10;
  touch().item_2();
  // The count starts at 30 and drops by one a second, so tick 30 shows 0 with the boost still on;
  // the extra second below brings the tick that ends it.
  game.Seconds(30.05f);
  EXPECT_EQ(Count(2), "0");
  EXPECT_TRUE(GameVar.POWER_5BE);
  game.Seconds(1);
  EXPECT_FALSE(GameVar.POWER_5BE);
  EXPECT_TRUE(Idle(2));
  EXPECT_FALSE(Running(2));
}

TEST_F(BoostTest, X2StandsStillWhileTheDiverCannotShoot) {
  GameVar.bosuk = 10;
  touch().item_1();
  game.Seconds(5.05f);
  EXPECT_EQ(Count(1), "25");
  GameVar.PUNCH_AVAIL = false;  // rising, travelling, at the surface
  game.Seconds(20);
  EXPECT_EQ(Count(1), "25");
  EXPECT_TRUE(GameVar.POWER_2BE);
  // Set by hand to test the condition without a second purchase. Two seconds take 25 to 23, so the
  // 20 s spent standing still are not caught up.
  GameVar.AUTO_TOUCH_TIME_5M = true;  // unless auto-shooting runs
  game.Seconds(2);
  EXPECT_EQ(Count(1), "23");
}

TEST_F(BoostTest, X10CountsThroughARiseAndKeepsItsRepetitionAfterwards) {
  GameVar.bosuk = 20;
  touch().item_3();
  GameVar.PUNCH_AVAIL = false;
  game.Seconds(10.05f);
  EXPECT_EQ(Count(3), "20");
  // Makes 31.05 s in all, just past the ending tick, although PUNCH_AVAIL has been false
  // throughout; x2 would have stood still.
  game.Seconds(21);
  EXPECT_FALSE(GameVar.POWER_10BE);
  EXPECT_TRUE(Idle(3));
  // A second purchase starts over at 30 on the same countdown.
  touch().item_3();
  EXPECT_EQ(Count(3), "30");
  // One second must take exactly one off; a second repetition running beside the first would show
  // 28.
  game.Seconds(1);
  EXPECT_EQ(Count(3), "29");
}

TEST_F(BoostTest, TheSixtySecondBoostShowsSixtyDownToZeroAndEndsOnTheSixtyFirstTick) {
  GameVar.bosuk = 3;
  touch().item_4(false);
  EXPECT_EQ(Count(4), "60");
  EXPECT_EQ(GameVar.bosuk, 0);
  game.Seconds(60.05f);
  EXPECT_EQ(Count(4), "0");
  EXPECT_TRUE(GameVar.AUTO_TOUCH_TIME_1M);
  game.Seconds(1);
  EXPECT_FALSE(GameVar.AUTO_TOUCH_TIME_1M);
  EXPECT_EQ(touch().get_time_4(), 0);
  EXPECT_TRUE(Idle(4));
  // The gems are at 0 here, so this start can work only because true skips the price.
  touch().item_4(true);  // nothing is left to resume: a free start is a fresh 60 s
  EXPECT_EQ(touch().get_time_4(), 60);
}

TEST_F(BoostTest, AutoShootingFiresFiveTimesASecondAfterAShortDelay) {
  GameVar.bosuk = 10;
  touch().item_5(false);
  EXPECT_EQ(Count(5), "180");
  game.Frames(6);  // 0.1 s: before the first automatic shot
  EXPECT_EQ(Played("shoot"), 0);
  game.Seconds(2);
  // 2.1 s have passed since the start. At 0.2 s a shot that leaves room for ten, and the opening
  // delay may cost one.
  EXPECT_GE(Played("shoot"), 9);
  EXPECT_LE(Played("shoot"), 10);
}

TEST_F(BoostTest, APausedAutoBoostResumesWithItsSecondsForFree) {
  GameVar.bosuk = 10;
  touch().item_5(false);
  game.Seconds(160.05f);
  EXPECT_EQ(touch().get_time_5(), 20);
  touch().force_pause_auto_time_5m();  // the diver rises
  EXPECT_FALSE(GameVar.AUTO_TOUCH_TIME_5M);
  EXPECT_TRUE(Idle(5));
  Quiet();
  // Longer than the 20 s left, so a countdown that went on behind the pause would have run out by
  // now.
  game.Seconds(30);
  EXPECT_EQ(Played("shoot"), 0);
  EXPECT_EQ(touch().get_time_5(), 20);

  touch().item_5(true);  // the next arrival
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_TRUE(GameVar.AUTO_TOUCH_TIME_5M);
  EXPECT_EQ(Count(5), "20");
  // The 20 s left end on the 21st tick, by the same rule as a full countdown.
  game.Seconds(21.05f);
  EXPECT_FALSE(GameVar.AUTO_TOUCH_TIME_5M);
  EXPECT_EQ(touch().get_time_5(), 0);
}

TEST_F(BoostTest, RisingPausesAnAutoBoostAndTheNextArrivalResumesItForFree) {
  // Undoes the constructor's setting. Left true, WaitForStep would return at once instead of
  // waiting for the real arrival.
  GameVar.PUNCH_AVAIL = false;
  GoToStep();
  // Exactly the price of one start, so the resume after the second dive has no gems to draw on.
  GameVar.bosuk = 3;
  touch().item_4(false);
  game.Seconds(15.05f);  // well inside the tank's oxygen
  ASSERT_EQ(touch().get_time_4(), 45);
  game.TapObject("HUD/up_btn");
  game.Frames(1);
  EXPECT_FALSE(GameVar.AUTO_TOUCH_TIME_1M);
  EXPECT_EQ(touch().get_time_4(), 45);
  game.Seconds(20);  // up to the surface and a while there
  EXPECT_EQ(touch().get_time_4(), 45);

  GoToStep();
  EXPECT_TRUE(GameVar.AUTO_TOUCH_TIME_1M);
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_EQ(Count(4), "45");
}

TEST_F(BoostTest, OneAutoBoostAtATime) {
  // Enough for both, 3 and 10, so the second is held back by the running boost and not by its
  // price.
  GameVar.bosuk = 13;
  touch().item_4(false);
  touch().item_5(false);
  EXPECT_EQ(GameVar.bosuk, 10);
  EXPECT_FALSE(GameVar.AUTO_TOUCH_TIME_5M);
  EXPECT_EQ(touch().get_time_5(), 0);
}

TEST_F(BoostTest, LabelsFollowTheLanguage) {
  GameVar.nara = "English";
  touch().SetLanguage();
  EXPECT_EQ(Label(1), "power\nx2");
  EXPECT_EQ(Label(5), "auto\n3m");
  GameVar.nara = "Korean";
  touch().SetLanguage();
  EXPECT_EQ(Label(3), "파워x10");
  EXPECT_EQ(Label(4), "오토1분");
}

}  // namespace
}  // namespace tolm::test
