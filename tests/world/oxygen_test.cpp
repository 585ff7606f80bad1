// Oxygen, the boat's storage and the boat's picture.
#include "WorldFixture.h"
#include "platform/render/Sprite.h"
#include "world/SheepManager.h"

namespace tolm::test {
namespace {

// Plays real dives through the fixture and checks how the gauge's fill follows them: it rises
// while the diver is at a step, holds while travelling and runs back to zero at the surface. Time
// is moved on by hand, so each expected fill is seconds spent divided by the tank's seconds. The
// last two tests use the boat instead, whose storage count and visible parts both come from values
// in GameVar.
class OxygenTest : public WorldTest {};

TEST_F(OxygenTest, TheTankLastsItsSecondsAtStepsOverTwoSteps) {
  ASSERT_EQ(GameVar.get_o2(), 27.0f);
  EXPECT_EQ(game.TextOf("HUD/o2/txt"), "O2\n27cc");
  GameVar.deep_level = 5;
  DiveTo(1);
  game.Seconds(10);
  bg().SetNextPos();
  WaitFor(BGManager::Phase::AtStep, 5);  // travelling uses no oxygen
  EXPECT_NEAR(o2().fill(), 10.0f / 27, 0.01f);
  // The 10 s of the first step still count: 10 + 16.9 = 26.9 s is just short of the tank's 27 s,
  // and the 0.2 s that follow pass it.
  game.Seconds(16.9f);
  EXPECT_EQ(bg().phase(), BGManager::Phase::AtStep);
  game.Seconds(0.2f);
  EXPECT_EQ(bg().phase(), BGManager::Phase::Ascending);
  EXPECT_EQ(Message(), "run out of oxygen");
  EXPECT_EQ(o2().fill(), 1.0f);
}

TEST_F(OxygenTest, APauseKeepsTheFillAndTheNextArrivalUsesTheTankOfThatMoment) {
  GameVar.deep_level = 5;
  DiveTo(1);
  game.Seconds(0.4f * 27);
  bg().SetNextPos();
  EXPECT_NEAR(o2().fill(), 0.4f, 0.01f);
  GameVar.o2_level = 2;  // an upgrade while travelling: 29 s from the next arrival
  WaitFor(BGManager::Phase::AtStep, 5);
  EXPECT_NEAR(o2().fill(), 0.4f, 0.01f);
  // The fill goes on from 0.4 at the new tank's rate: 2.9 s of 29 s is another 0.1, which makes
  // 0.5.
  game.Seconds(2.9f);
  EXPECT_NEAR(o2().fill(), 0.5f, 0.01f);
}

TEST_F(OxygenTest, TheGaugeRefillsAtTheSurfaceInItsUsedFractionOfASecond) {
  DiveTo(1);
  game.Seconds(0.9f * 27);
  GoUpAndSurface();
  float used = o2().fill();
  EXPECT_NEAR(used, 0.9f, 0.01f);
  // A gauge used to 0.9 needs 0.9 s to empty, so this stops 0.05 s before the end and the next
  // step goes 0.05 s past it.
  game.Seconds(used - 0.05f);
  EXPECT_GT(o2().fill(), 0.0f);
  game.Seconds(0.1f);
  EXPECT_EQ(o2().fill(), 0.0f);
  EXPECT_FALSE(o2().isStart);
}

TEST_F(OxygenTest, AFullBoatPaysButCountsNothing) {
  ASSERT_EQ(GameVar.get_sheep_capacity(), 100u);
  GameVar.total_catch_fish_num = 100;
  DiveTo(1);
  uint64_t coin = GameVar.coin;
  Kill(SomeFishAlive());
  EXPECT_EQ(Message(), "Sheep storage capacity is full, please upgrade");
  EXPECT_EQ(GameVar.total_catch_fish_num, 100u);
  EXPECT_EQ(GameVar.current_kill_fish_num, 0);
  EXPECT_EQ(GameVar.coin, coin + 5 * 1 + 1 * 100) << "five hits of 1 and the kill of step 1";
  bg().CheckSheepCapa();
  EXPECT_EQ(game.TextOf("HUD/storage_txt"), "Sheep (100/100)");
}

TEST_F(OxygenTest, BoatKindsShowTheirRodsAndFloats) {
  SheepManager* boat = bg().Sheep->GetComponent<SheepManager>();
  ASSERT_NE(boat, nullptr);
  struct {
    uint64_t kind;
    bool rod_1, rod_2;
    float block_y;
  } cases[] = {{1, false, false, 467.84f},
               {5, false, false, 480.82f},
               {6, true, false, 526.41f},
               {7, true, true, 495.3f},
               {9, true, true, 554.6f}};
  for (auto& c : cases) {
    GameVar.sheep_sort = c.kind;
    boat->SetSheep();
    EXPECT_EQ(boat->sheep_sprite->sprite, "sheep_" + std::to_string(c.kind));
    EXPECT_EQ(boat->Rod_1->activeSelf(), c.rod_1) << c.kind;
    EXPECT_EQ(boat->Rod_2->activeSelf(), c.rod_2) << c.kind;
    EXPECT_EQ(boat->jji_1->activeSelf(), c.rod_1) << c.kind;
    EXPECT_EQ(boat->block_line_t->localPosition.y, c.block_y) << c.kind;
  }
  // Reads what the last case, kind 9, left on the boat, so a case added after it can change this
  // value.
  EXPECT_EQ(boat->rod_1_block_t->localPosition.x, -609.5f);
}

}  // namespace
}  // namespace tolm::test
