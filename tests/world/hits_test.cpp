// What hits and kills pay and count: the money formulas, the counters, boosts, criticals, gift
// boxes, gold-fever coins, the shot delay and the harpoon that comes late.
#include "WorldFixture.h"
#include "platform/render/Text.h"
#include "world/FishCommon.h"

namespace tolm::test {
namespace {

class HitTest : public WorldTest {
 protected:
  // energy grows with the damage taken, so the difference is one harpoon's damage. The fish must
  // have been made hittable before, or this gives 0.
  uint64_t DamageOfOneHit(Fish_Level_1& f) {
    uint64_t before = f.energy;
    Harpoon(f);
    return f.energy - before;
  }
  size_t Count(const char* name) {
    size_t n = 0;
    scene().ForEachObject([&](GameObject& o) { n += o.name() == name; });
    return n;
  }
};

TEST_F(HitTest, AtStepTenAHitPays90AndAKill1000WhateverTheDamage) {
  GameVar.jaksal_power_level = 3;
  DiveTo(10);
  Fish_Level_1& f = SomeFishAlive();
  MakeHittable(f);
  uint64_t coin = GameVar.coin;
  Harpoon(f);
  EXPECT_EQ(GameVar.coin, coin + 90);
  EXPECT_EQ(fish().GetReward_AttackFish(), 90u);
  EXPECT_EQ(fish().GetReward_KillFish(), 1000u);
  EXPECT_EQ(fish().GetReward_Coin_GiftGox(), 5000u);
  EXPECT_EQ(fish().GetReward_JJiKillFish(), 1u);
  EXPECT_EQ(fish().GetReward_Bosuk_GiftGox(), 2);
  // Starts a new count after the first hit, which is already paid.
  coin = GameVar.coin;
  int hits = Kill(f);
  // The killing hit pays as a hit as well as a kill: 3 hits would give 3 x 90 + 1000 = 1270.
  EXPECT_EQ(GameVar.coin, coin + hits * 90u + 1000u);
}

TEST_F(HitTest, AKillAboveTheBestStepFillsTheBoatButNotTheGoal) {
  GameVar.deep_level = 5;
  GameVar.current_kill_fish_num = 2;
  DiveTo(3);
  KillFish(1);
  EXPECT_EQ(GameVar.total_catch_fish_num, 1u);
  // The diver is at step 3 while the best step is 5, so the catch goes to the boat's total and
  // leaves the goal count of step 5 at 2.
  EXPECT_EQ(GameVar.current_kill_fish_num, 2);
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (1/100)");
}

TEST_F(HitTest, MissionAndRankingCountersOfTheirSteps) {
  GameVar.time_deep_index = 40;  // no time mode in the way
  struct {
    uint64_t step;
    // Points into GameVar itself, so the same entry can be read before and after the kill.
    int32_t* counter;
  } cases[] = {
      {6, &GameVar.KILLSU_REWARD_LEVEL[1]},        {228, &GameVar.KILLSU_REWARD_LEVEL[38]},
      {15, &GameVar.KILLSU_300m_DEEP_LEVEL_15},    {54, &GameVar.KILLSU_1080m_DEEP_LEVEL_54},
      {102, &GameVar.KILLSU_2040m_DEEP_LEVEL_102}, {150, &GameVar.KILLSU_3000m_DEEP_LEVEL_150},
      {204, &GameVar.KILLSU_4080m_DEEP_LEVEL_204},
  };
  GameVar.jaksal_power_level = 100000;
  for (auto& c : cases) {
    DiveTo(c.step);
    int32_t before = *c.counter;
    KillFish(1);
    EXPECT_EQ(*c.counter, before + 1) << c.step;
    GoUpAndSurface();
  }
  // One kill at step 54 feeds two counters: its own depth counter, checked in the loop, and this
  // mission.
  EXPECT_EQ(GameVar.KILLSU_REWARD_LEVEL[9], 1) << "step 54 is mission 9";
  EXPECT_EQ(GameVar.KILLSU_REWARD_LEVEL[2], 0);
}

TEST_F(HitTest, BoostsMultiplyTheHitTheyLandIn) {
  DiveTo(30);  // health 2000
  Fish_Level_1& f = SomeFishAlive();
  MakeHittable(f);
  GameVar.cri_rate_level = 0;  // 0.9 %: a critical is rare; a hit is told by its damage
  // Both powers are read before the boost is set, so that the factor 5 is measured from the plain
  // values.
  uint64_t normal = GameVar.get_jaksal_total_power();
  uint64_t critical = GameVar.get_critical_total_power();
  GameVar.POWER_5BE = true;
  uint64_t boosted = DamageOfOneHit(f);
  EXPECT_TRUE(boosted == 5 * normal || boosted == 5 * critical) << boosted;
  GameVar.POWER_5BE = false;
  // The flag is read at the hit, so the very next harpoon is back to the plain damage.
  uint64_t after = DamageOfOneHit(f);
  EXPECT_TRUE(after == normal || after == critical) << after;
}

TEST_F(HitTest, CrazyTimeDoublesNormalHitsButNotCriticals) {
  GameVar.jaksal_power_level = 10;
  GameVar.cri_p_level = 20;  // criticals do 3 x
  DiveTo(30);
  Fish_Level_1& f = SomeFishAlive();
  MakeHittable(f);
  GameVar.AUTO_ENERGY_FULL_TIME = true;
  GameVar.cri_rate_level = 990;  // 99.9 %: every draw is a critical
  // Power 10 x 3 = 30; if crazy time doubled criticals too, it would be 60.
  EXPECT_EQ(DamageOfOneHit(f), 30u);
  GameVar.cri_rate_level = 0;
  int doubled = 0;
  // The fish must outlive the loop: 30 from the hit above plus at most 20 x 30 makes 630, well
  // below its health of 2000.
  for (int i = 0; i < 20; ++i) {
    uint64_t d = DamageOfOneHit(f);
    EXPECT_TRUE(d == 20 || d == 30) << d;
    doubled += d == 20;
  }
  // At a critical rate of 0.9 % nearly all 20 hits are normal; up to 4 criticals are tolerated.
  EXPECT_GT(doubled, 15);
}

TEST_F(HitTest, GiftBoxesDropAtTheFishThenAtTheirHeightAndNotFrom226) {
  GameVar.giftbox_rate_level = 990;  // every kill drops one
  GameVar.jaksal_power_level = 100000;
  GameVar.time_deep_index = 40;
  DiveTo(50);
  Fish_Level_1& f = SomeFishAlive();
  // Read before the kill, because a killed fish flies off to the boat and takes its head with it.
  Vec3 head = f.gameObject().FindChild("head_pos")->transform().position();
  Kill(f);
  auto boxes = scene().FindGameObjectsWithTag("gift_box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0]->transform().position().x, head.x, 1);
  EXPECT_NEAR(boxes[0]->transform().position().y, head.y, 1);
  GoUpAndSurface();
  EXPECT_TRUE(scene().FindGameObjectsWithTag("gift_box").empty()) << "going up clears them";

  DiveTo(150);
  Kill(SomeFishAlive());
  boxes = scene().FindGameObjectsWithTag("gift_box");
  ASSERT_EQ(boxes.size(), 1u);
  float x = boxes[0]->transform().position().x;
  // Deeper down the box no longer starts at the fish: its height is fixed and only x varies,
  // between 161 and 530.
  EXPECT_EQ(boxes[0]->transform().position().y, fish().giftbox_high_y);
  EXPECT_GE(x, 161);
  EXPECT_LE(x, 530);
  GoUpAndSurface();

  DiveTo(226);
  Kill(SomeFishAlive());
  EXPECT_TRUE(scene().FindGameObjectsWithTag("gift_box").empty());
}

TEST_F(HitTest, GoldFeverDropsACoinOnEveryHitAndACoinPaysWhereItIsCollected) {
  GameVar.deep_level = 10;
  GameVar.line_level = 10;  // the rope reaches step 10
  DiveTo(9);
  GameVar.GOLD_FEVER_TIME = true;
  Fish_Level_1& f = SomeFishAlive();
  int hits = Kill(f);  // health 65 at power 1: every hit, the killing one too
  // Counted before any more frames run, while no coin has been collected yet.
  EXPECT_EQ(Count("coin(Clone)"), static_cast<size_t>(hits));
  GameVar.GOLD_FEVER_TIME = false;
  // The coins are collected after the diver went on to step 10: 3 x 30 each.
  bg().SetNextPos();
  // Taken after the hits and the kill have paid, so that only the coins add to it. With 60 hits
  // they would bring 60 x 90 = 5400.
  uint64_t coin = GameVar.coin;
  game.Seconds(2);
  EXPECT_EQ(Count("coin(Clone)"), 0u);
  EXPECT_EQ(GameVar.coin, coin + hits * 3u * 30u);
}

TEST_F(HitTest, TheShotDelayOfTheEarliestKillReenablesShooting) {
  DiveTo(1);
  ASSERT_NEAR(GameVar.get_jaksal_cool(), 0.67f, 0.001f);
  Kill(SomeFishAlive());
  EXPECT_FALSE(GameVar.PUNCH_AVAIL);
  game.Seconds(0.3f);
  // This delay would end at about 0.3 + 0.67 = 0.97 s, but the first kill's ends at 0.67 s, so at
  // 0.75 s shooting must be on again.
  Kill(SomeFishAlive());  // a harpoon already in flight kills during the delay
  EXPECT_FALSE(GameVar.PUNCH_AVAIL);
  game.Seconds(0.45f);
  EXPECT_TRUE(GameVar.PUNCH_AVAIL);
  // Switched off by hand to expose the second delay: the wait runs to about 1.25 s, past 0.97 s,
  // and would see it switch shooting back on.
  GameVar.PUNCH_AVAIL = false;
  game.Seconds(0.5f);
  EXPECT_FALSE(GameVar.PUNCH_AVAIL) << "the later delay was stopped";
}

TEST_F(HitTest, ADelayEndingWhileTravellingLeavesShootingOff) {
  GameVar.current_kill_fish_num = 10;
  DiveTo(1);
  Kill(SomeFishAlive());
  bg().SetNextPos();
  // The 0.67 s delay ends within this wait, while the trip to step 2 takes about 1.1 s, so the
  // delay runs out on the way. Only the arrival may turn shooting on.
  game.Seconds(0.8f);
  EXPECT_EQ(bg().phase(), BGManager::Phase::Advancing);
  EXPECT_FALSE(GameVar.PUNCH_AVAIL);
  WaitFor(BGManager::Phase::AtStep, 5);
  EXPECT_TRUE(GameVar.PUNCH_AVAIL);
}

TEST_F(HitTest, ADeadFishTakesNoMoreHitsAndAHarpoonHitsOnce) {
  DiveTo(1);
  Fish_Level_1& f = SomeFishAlive();
  Kill(f);
  EXPECT_TRUE(f.gameObject().GetComponent<FishCommon>()->enabled()) << "it flies to the boat";
  uint64_t coin = GameVar.coin;
  Harpoon(f);
  EXPECT_EQ(GameVar.coin, coin);
  EXPECT_EQ(GameVar.current_kill_fish_num, 1);

  // Two contacts of one harpoon in the same frame (it touches two parts, or two callbacks come):
  // the harpoon is gone after the first.
  Fish_Level_1& g = SomeFishAlive();
  MakeHittable(g);
  uint64_t energy_after_one = 0;
  // Inside a frame the harpoon used up by the first touch still exists as an object, so the second
  // touch can really be made with it.
  DuringAFrame([&] {
    GameObject& harpoon = scene().CreateObject("jaksal_3(Clone)");
    g.Touch(harpoon);
    energy_after_one = g.energy;
    g.Touch(harpoon);
  });
  EXPECT_GT(energy_after_one, 0u);
  EXPECT_EQ(g.energy, energy_after_one);
}

TEST_F(HitTest, NothingIsPaidOrCountedAtTheSurface) {
  DiveTo(1);
  Fish_Level_1& f = SomeFishAlive();
  MakeHittable(f);
  GoUpAndSurface();
  uint64_t coin = GameVar.coin;
  // Called on the manager directly, past the fish's own zone and target checks, so being at the
  // surface must itself stop the payment.
  fish().HitFish({0, 0, 0}, 100, 100, {0, 0, 0});
  EXPECT_EQ(GameVar.coin, coin);
  EXPECT_EQ(GameVar.total_catch_fish_num, 0u);
}

TEST_F(HitTest, FloatingTextsOfHitsAndKills) {
  GameVar.nara = "Korean";
  DiveTo(30);  // health 2000
  Fish_Level_1& f = SomeFishAlive();
  MakeHittable(f);
  GameVar.cri_rate_level = 0;
  GameVar.jaksal_power_level = 1234;
  // Leaves the fish alive, since even a critical of 1,357 is below the health of 2000; so there is
  // just one text, for the damage.
  Harpoon(f);
  EXPECT_EQ(Count("aMovingText(Clone)"), 1u);
  auto text = [&] { return fish().aMovingText_Pref->GetComponentInChildren<Text>(true); };
  ASSERT_NE(text(), nullptr);
  std::string damage = text()->text;
  // 1,234 x 1.1 = 1,357.4, with the fraction dropped.
  EXPECT_TRUE(damage == "-1,234" || damage == "-1,357") << damage;  // normal or critical
  Kill(f);
  GameObject* last = fish().aMovingText_Pref.get();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->transform().position().x, fish().fish_pos.x + 200);
  // The kill's text is now the newest one: the reward of step 30, without the thousands separator
  // that damage has.
  EXPECT_EQ(text()->text, "21000원");
}

}  // namespace
}  // namespace tolm::test
