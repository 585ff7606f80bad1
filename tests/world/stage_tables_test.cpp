// The per-step data: a few entries of every table, chosen at the edges of their bands and at the
// exceptions, so that a shifted row or a wrong boundary shows.
#include <gtest/gtest.h>

#include "world/FishTables.h"

namespace tolm {
namespace {

// Compares lookups by step number with rows written out here, without starting a game. T() hands
// out the shared tables for caps, goals, health and names, while templates, spawn positions and
// money factors come from free functions. Each loop prints the step with a mismatch, so a failure
// names its row. Step 0 is included as the case before the first real step.
const StageTables& T() {
  return StageTables::Get();
}

TEST(StageTables, CapsGoalsAndHealthAtTheirBoundaries) {
  struct {
    uint64_t step;
    int32_t cap, goal;
    uint64_t health;
  } cases[] = {
      {0, 0, 0, 0},        {1, 10, 10, 5},      {6, 10, 15, 50},     {111, 10, 10, 9660},
      {112, 5, 10, 9680},  {171, 5, 10, 13860}, {172, 5, 10, 13860}, {204, 5, 15, 24000},
      {205, 3, 10, 24200}, {222, 3, 15, 30000}, {223, 5, 10, 31000}, {225, 5, 10, 34000},
      {226, 2, 10, 35000}, {228, 2, 15, 40000}, {231, 2, 10, 50000}, {232, 1, 1, 1000000},
  };
  // Neighbouring steps are paired so that a boundary moved by one fails: the cap is 10 at 111 and
  // 5 at 112, then 5 at 204 and 3 at 205. The goal is 15 at the multiples of six listed, such as
  // 204 and 222, and step 232 needs a single catch.
  for (auto& c : cases) {
    EXPECT_EQ(T().Cap(c.step), c.cap) << c.step;
    EXPECT_EQ(T().Goal(c.step), c.goal) << c.step;
    EXPECT_EQ(T().Health(c.step), c.health) << c.step;
  }
}

TEST(StageTables, NamesCarryTheLevelOfTheirThreeSteps) {
  struct {
    uint64_t step;
    const char *kr, *en;
  } cases[] = {
      {0, "", ""},
      {1, "갯강구(1Lv)", "sea slater(1Lv)"},
      {4, "올챙이(1Lv)", "tadpole(1Lv)"},
      {37, "새끼가재(1Lv)", "little crayfish(1Lv)"},
      {38, "가재(2Lv)", "little crayfish(2Lv)"},
      {39, "가재(3Lv)", "little crayfish(3Lv)"},
      {78, "가재(3Lv)", "crawfish(3Lv)"},
      {79, "블루피쉬(1Lv)", "bluefish(1Lv)"},
      {195, "돗돔(3Lv)", "Stereolepis ischinagi(3Lv)"},
      {231, "네시(3Lv)", "Nessie(3Lv)"},
      {232, "고지라", "Gozira"},
      {233, "심해괴물_11", "monster_11"},
      {246, "심해괴물_24", "monster_24"},
  };
  // The level is (step - 1) % 3 + 1, so step 38 gives 37 % 3 + 1 = 2; from 232 on the names carry
  // none. Steps 39 and 78 share a Korean name but not an English one, so the Korean name can't
  // identify a step.
  for (auto& c : cases) {
    EXPECT_EQ(T().NameKr(c.step), c.kr) << c.step;
    EXPECT_EQ(T().NameEn(c.step), c.en) << c.step;
  }
  // Entries 0 to 246 make 247, so step 247 is the first one past the end and must give an empty
  // name.
  EXPECT_EQ(T().name_kr.size(), 247u);
  EXPECT_EQ(T().NameEn(247), "");
}

TEST(StageTables, TemplatesAndSpawnX) {
  struct {
    uint64_t step;
    const char* fish;
    float x;  // from a previous value of 7
  } cases[] = {
      {1, "sfish_1", 7},        {3, "sfish_1", 7},        {4, "sfish_2", 7},
      {78, "sfish_26", 7},      {79, "bfish_27", -88},    {84, "bfish_28", -88},
      {85, "bfish_29", -72},    {129, "bfish_43", -159},  {130, "bfish_44", -186},
      {231, "bfish_77", -1419}, {232, "bfish_78", -1206},
  };
  // Three steps share a template, numbered (step + 2) / 3: step 85 gives 87 / 3 = 29. The prefix
  // changes between 78 and 79, and up to 78 the spawn x passed in comes back unchanged, which the
  // 7 shows.
  for (auto& c : cases) {
    EXPECT_EQ(FishTemplateForStep(c.step), c.fish) << c.step;
    EXPECT_EQ(SpawnXForStep(c.step, 7), c.x) << c.step;
  }
  EXPECT_EQ(FishTemplateForStep(0), "");
}

TEST(StageTables, MoneyBandsChangeAtTheirFirstStep) {
  struct {
    uint64_t step, hit, kill, gift;
  } cases[] = {
      {0, 1, 100, 500},         {9, 1, 100, 500},          {10, 30, 100, 500},
      {24, 60, 100, 500},       {25, 60, 700, 750},        {79, 260, 1800, 2500},
      {80, 300, 1800, 2500},    {124, 460, 2500, 5000},    {125, 460, 3800, 12500},
      {199, 740, 10000, 50000}, {200, 780, 20000, 100000}, {232, 820, 20000, 100000},
  };
  // The three factors don't share all their boundaries: at 80 only the hit factor rises, at 25 and
  // 125 only the other two, and at 200 all three.
  for (auto& c : cases) {
    EXPECT_EQ(HitMoneyFactor(c.step), c.hit) << c.step;
    EXPECT_EQ(KillMoneyFactor(c.step), c.kill) << c.step;
    EXPECT_EQ(GiftBoxMoneyFactor(c.step), c.gift) << c.step;
  }
}

}  // namespace
}  // namespace tolm
