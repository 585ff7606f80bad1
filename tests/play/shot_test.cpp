// The shot and the harpoon stock: costs, the production tick, the out-of-stock refusal, and what
// a shot into empty water charges.
#include "PlayFixture.h"
#include "play/GoldFishTimer.h"

namespace tolm::test {
namespace {

class ShotTest : public PlayTest {
 protected:
  ShotTest() {
    GameVar.PUNCH_AVAIL = true;  // as on arrival at a step
  }
  void Tap() { game.TapWorld({420, 460}); }
  // Taps, then waits for the shoot clip to end so the next tap can fire.
  void TapAndRecover() {
    Tap();
    game.Seconds(0.3f);
  }
  std::string StockText() { return game.TextOf("HUD/jaksal_bar/txt"); }
  float StockBar() { return game.Object("HUD/jaksal_bar/fill")->transform().localScale.x; }
  int Harpoons() {
    int n = 0;
    scene().ForEachObject([&](GameObject& o) {
      const std::string& name = o.name();
      n += name.rfind("jaksal_", 0) == 0 && name.find("(Clone)") != std::string::npos;
    });
    return n;
  }
  // A cost above any stock: every shot is refused, however long the stock refills.
  void NeverEnoughStock() { GameVar.jaksal_power_level = 4000; }
};

TEST_F(ShotTest, FreshGameStartsFullAndTheTickClampsAtTheCapacity) {
  GameVar.jaksal_up_level = 5;  // production 5 a second
  EXPECT_EQ(GameVar.curr_jaksal_mess, 100u);
  EXPECT_EQ(StockText(), "100/100");
  game.Seconds(1.2f);  // a tick on a full stock does nothing
  EXPECT_EQ(GameVar.curr_jaksal_mess, 100u);

  Tap();
  EXPECT_EQ(GameVar.curr_jaksal_mess, 99u);
  EXPECT_EQ(StockText(), "99/100");
  EXPECT_NEAR(StockBar(), 0.99f, 1e-6);
  game.Seconds(1);
  EXPECT_EQ(GameVar.curr_jaksal_mess, 100u);
  EXPECT_EQ(StockText(), "100/100");
  EXPECT_FLOAT_EQ(StockBar(), 1.0f);
}

TEST_F(ShotTest, StockEqualToTheCostStillFiresAndTheNextTapIsRefused) {
  GameVar.jaksal_power_level = 8;  // cost 8 / 4 + 1 = 3
  GameVar.curr_jaksal_mess = 3;
  TapAndRecover();
  EXPECT_EQ(GameVar.curr_jaksal_mess, 0u);
  EXPECT_EQ(Harpoons(), 1);
  Tap();  // before the next production tick
  EXPECT_EQ(Harpoons(), 1);
  EXPECT_EQ(PopupText(), "Exhausted the harpoon");
  EXPECT_EQ(GameVar.curr_jaksal_mess, 0u);
}

TEST_F(ShotTest, ATapDuringTheShotIsIgnoredSilently) {
  Tap();
  Tap();  // the shoot clip (0.18 s) still runs
  EXPECT_EQ(GameVar.curr_jaksal_mess, 99u);
  EXPECT_EQ(Harpoons(), 1);
  EXPECT_FALSE(PopupShown());
}

TEST_F(ShotTest, OutOfStockIsSaidOncePerAutomaticPhase) {
  NeverEnoughStock();
  GameVar.AUTO_ENERGY_FULL_TIME = true;  // crazy time: taps still fire
  for (int i = 0; i < 4; ++i) TapAndRecover();
  EXPECT_EQ(Played("cri"), 1);
  EXPECT_EQ(Harpoons(), 0);
  touch().force_auto_energy();
  TapAndRecover();  // outside the phase every refusal is said
  TapAndRecover();
  EXPECT_EQ(Played("cri"), 3);

  // An auto-shooting boost fires five times a second into the empty stock: one refusal.
  GameVar.bosuk = 3;
  touch().item_4(false);
  game.Seconds(3);
  EXPECT_EQ(Played("cri"), 4);
  touch().force_end_auto_time_1m();
  touch().item_4(true);  // a new phase says it again
  game.Seconds(1);
  EXPECT_EQ(Played("cri"), 5);
}

TEST_F(ShotTest, AShotIntoEmptyWaterFiresButChargesNoFever) {
  auto* gold = game.Object("HUD/gold")->GetComponent<GoldFishTimer>();
  ASSERT_FALSE(GameVar.TARGETING);
  Tap();
  EXPECT_NE(scene().Find("jaksal_1(Clone)"), nullptr);
  EXPECT_EQ(GameVar.curr_jaksal_mess, 99u);
  EXPECT_EQ(touch().FVector.x, 0.0f);
  EXPECT_EQ(gold->fill(), 0.0f);
  // The harpoon flies at the empty-water point.
  Vec3 aim = game.Object("World/no_where_pos")->transform().position();
  EXPECT_FLOAT_EQ(GameVar.ball_target_x, aim.x);
  EXPECT_FLOAT_EQ(GameVar.ball_target_y, aim.y);
}

TEST_F(ShotTest, TheHarpoonIsTheKindOfTheCurrentHarpoon) {
  GameVar.jaksal_level = 17;
  Tap();
  EXPECT_NE(scene().Find("jaksal_17(Clone)"), nullptr);
  EXPECT_EQ(scene().Find("jaksal_1(Clone)"), nullptr);
}

}  // namespace
}  // namespace tolm::test
