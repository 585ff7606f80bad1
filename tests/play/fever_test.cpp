// Crazy time (the fever energy), gold fever, and the fever effect both share.
#include "PlayFixture.h"
#include "platform/render/Sprite.h"
#include "play/GoldFishTimer.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

// Charges the two gauges call by call, starts or ends the fevers and checks the HUD, the flags in
// GameVar and the sounds after each step. Energy grows through touch().GrowEnergy() and is read
// from FVector.x or from the scale of the bar; the gold gauge grows through CreaseUP() and is read
// with fill(). Both fevers share one glow and one looping sound object, so the tests count the
// live loops as well as the recorded plays. Tests that go round the gold button must set
// GOLD_FEVER_TIME, turn the effect on and start the drain themselves.
class FeverTest : public PlayTest {
 protected:
  GoldFishTimer& gold() { return *game.Object("HUD/gold")->GetComponent<GoldFishTimer>(); }
  bool GlowShown() { return game.Object("HUD/fever")->activeSelf(); }
  // Counts the loop objects that exist now, by name over the whole scene, each match adding 1.
  // Played() tells how often the sound was started, this whether it is still there.
  int FeverLoops() {
    int n = 0;
    scene().ForEachObject([&](GameObject& o) { n += o.name() == "fever_bg(Clone)"; });
    return n;
  }
  float Energy() { return game.Object("HUD/energy_bar/fill")->transform().localScale.x; }
  Color EnergyColour() {
    return game.Object("HUD/energy_bar/fill/img")->GetComponent<Sprite>()->color;
  }
  // No frame runs between the charges, so nothing can drain while the bar fills.
  void Charge(int shots) {
    for (int i = 0; i < shots; ++i) touch().GrowEnergy();
  }
  // Like the energy, the gold gauge adds 0.002 in single precision: full at the 501st charge.
  void FillGold() {
    for (int i = 0; i < 501; ++i) gold().CreaseUP();
  }
};

TEST_F(FeverTest, The501stChargeStartsCrazyTime) {
  // On paper 500 x 0.002 is already 1, but the rounded sum stops just short of it, so crazy time
  // must not have begun.
  Charge(500);
  EXPECT_LT(touch().FVector.x, 1.0f);
  EXPECT_GT(touch().FVector.x, 0.99f);
  EXPECT_FALSE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_FALSE(GlowShown());

  Charge(1);
  EXPECT_TRUE(GameVar.AUTO_ENERGY_FULL_TIME);
  // Exact equality is meant: 501 x 0.002 would be 1.002, so the value has to be capped at 1.
  EXPECT_EQ(touch().FVector.x, 1.0f);
  EXPECT_EQ(Energy(), 1.0f);
  EXPECT_EQ(EnergyColour(), (Color{255, 0, 0, 255}));
  EXPECT_EQ(PopupText(), "Crazy time!");
  EXPECT_EQ(Played("clear"), 1);
  EXPECT_EQ(Played("fever_bg"), 1);
  EXPECT_TRUE(GlowShown());
}

TEST_F(FeverTest, CrazyTimeDrainsInAboutTenSecondsAndPutsTheBarBack) {
  Charge(501);
  // The two waits bracket the ten seconds: after 9.5 s an even drain leaves about 0.05, after 10.5
  // s nothing.
  game.Seconds(9.5f);
  EXPECT_TRUE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_LT(Energy(), 0.1f);
  game.Seconds(1.0f);
  EXPECT_FALSE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_EQ(Energy(), 0.0f);
  EXPECT_EQ(EnergyColour(), (Color{255, 8, 228, 255}));
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(FeverLoops(), 0);
}

TEST_F(FeverTest, NoEnergyChargeDuringCrazyTimeOrAutoShooting) {
  Charge(501);
  touch().GrowEnergy();
  EXPECT_EQ(touch().FVector.x, 1.0f);
  // Ends crazy time and empties the bar. Otherwise crazy time itself would refuse the charges
  // below and the boosts would go untested.
  touch().force_auto_energy();
  // Pointers to members let one loop try both flags. Each is cleared again before the next, so the
  // last ten charges meet no boost and give 10 x 0.002 = 0.02.
  for (bool GameVarRecord::*boost :
       {&GameVarRecord::AUTO_TOUCH_TIME_1M, &GameVarRecord::AUTO_TOUCH_TIME_5M}) {
    GameVar.*boost = true;
    Charge(10);
    EXPECT_EQ(touch().FVector.x, 0.0f);
    GameVar.*boost = false;
  }
  Charge(10);
  EXPECT_NEAR(touch().FVector.x, 0.02f, 1e-6);
}

TEST_F(FeverTest, GoldGaugeArmsWhenFullAndRefusesAtTheSurface) {
  GameObject* alarm = game.Object("HUD/gold/alarm");
  for (int i = 0; i < 500; ++i) gold().CreaseUP();
  EXPECT_LT(gold().fill(), 1.0f);
  EXPECT_FALSE(alarm->activeSelf());
  gold().CreaseUP();
  EXPECT_EQ(gold().fill(), 1.0f);
  EXPECT_TRUE(alarm->activeSelf());

  // At the surface the dive controller's Up button is hidden: not under water.
  ASSERT_FALSE(scene().FindComponentWithTag<BGManager>("bg_manager")->isActiveUpBtn());
  // A refusal costs the player nothing: the gauge stays full and the alarm stays on.
  gold().GoldFeverStart();
  EXPECT_EQ(PopupText(), "Can only be used while underwater");
  EXPECT_EQ(Played("cri"), 1);
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
  EXPECT_EQ(gold().fill(), 1.0f);
  EXPECT_TRUE(alarm->activeSelf());
}

TEST_F(FeverTest, GoldFeverRunsTwentySecondsAndGoesQuietWhenDone) {
  FillGold();
  gold().somo_start();  // the drain without the button's checks
  // Flag and effect are set here so that the checks at the end can show that the finished drain
  // clears them.
  GameVar.GOLD_FEVER_TIME = true;
  touch().FeverEffect(true);
  game.Seconds(10);
  EXPECT_NEAR(gold().fill(), 0.5f, 0.01f);
  game.Seconds(10.1f);
  EXPECT_EQ(gold().fill(), 0.0f);
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
  EXPECT_FALSE(gold().isStart);
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(FeverLoops(), 0);
}

TEST_F(FeverTest, BothFeversShareOneSoundAndTheVisualLastsUntilTheSecondEnds) {
  Charge(501);
  FillGold();
  // Gold fever started by hand the way its button does once under water.
  GameVar.GOLD_FEVER_TIME = true;
  touch().FeverEffect(true);
  gold().somo_start();
  // The second FeverEffect(true) found the effect running and added neither a play nor a loop.
  EXPECT_EQ(Played("fever_bg"), 1);
  EXPECT_EQ(FeverLoops(), 1);

  touch().force_auto_energy();  // crazy time ends first
  game.Frames(1);
  EXPECT_TRUE(GlowShown());
  EXPECT_EQ(FeverLoops(), 1);

  game.Seconds(20.1f);  // then gold fever
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(FeverLoops(), 0);
  EXPECT_EQ(Played("fever_bg"), 1);
}

TEST_F(FeverTest, RisingDuringGoldFeverEndsItAndEmptiesTheGauge) {
  FillGold();
  // The alarm has to be on first, or finding it off at the end would prove nothing.
  ASSERT_TRUE(game.Object("HUD/gold/alarm")->activeSelf());
  GameVar.GOLD_FEVER_TIME = true;
  touch().FeverEffect(true);
  gold().somo_start();
  // Five of the twenty seconds leave about three quarters of the gauge, so the 0 below can only
  // come from the forced end.
  game.Seconds(5);
  touch().force_end_gold_fever();
  game.Frames(1);
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
  EXPECT_EQ(gold().fill(), 0.0f);
  EXPECT_FALSE(game.Object("HUD/gold/alarm")->activeSelf());
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(FeverLoops(), 0);
}

TEST_F(FeverTest, NextDuringCrazyTimeEndsItAndPutsTheBarBack) {
  GoToStep();
  Charge(501);
  ASSERT_TRUE(GameVar.AUTO_ENERGY_FULL_TIME);
  game.TapObject("HUD/next_btn");
  game.Frames(1);
  EXPECT_FALSE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_EQ(Energy(), 0.0f);
  EXPECT_EQ(EnergyColour(), (Color{255, 8, 228, 255}));
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(FeverLoops(), 0);
  // Outside crazy time the charge carries over a Next.
  game.Seconds(0.5f);
  Charge(100);
  // The first Next is still travelling; the button is tapped again once the diver is at a step,
  // with 100 x 0.002 = 0.2 charged on the way.
  WaitForStep();
  game.TapObject("HUD/next_btn");
  game.Frames(1);
  EXPECT_NEAR(touch().FVector.x, 0.2f, 1e-5);
}

TEST_F(FeverTest, UnderWaterTheGoldButtonWaitsForAFullGaugeThenStartsTheFever) {
  GoToStep();
  ASSERT_TRUE(scene().FindComponentWithTag<BGManager>("bg_manager")->isActiveUpBtn());
  for (int i = 0; i < 250; ++i) gold().CreaseUP();
  // Forgets the sounds recorded so far, so that the counts below belong to the next tap alone.
  Quiet();
  game.TapObject("HUD/gold");
  EXPECT_EQ(PopupText(), "You can't use Gold Fever yet");
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);

  // The gauge is half full already; the surplus charges do no harm because it stops at 1.
  FillGold();
  Quiet();
  game.TapObject("HUD/gold");
  EXPECT_EQ(PopupText(), "Gold fever time!");
  EXPECT_EQ(Played("clear"), 1);
  EXPECT_TRUE(GameVar.GOLD_FEVER_TIME);
  EXPECT_FALSE(game.Object("HUD/gold/alarm")->activeSelf());
  EXPECT_TRUE(GlowShown());
  EXPECT_EQ(Played("fever_bg"), 1);

  Quiet();
  game.TapObject("HUD/gold");  // while it runs: nothing at all
  EXPECT_EQ(Played("cri") + Played("clear"), 0);
}

}  // namespace
}  // namespace tolm::test
