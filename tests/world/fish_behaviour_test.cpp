// How fish swim, leave and get caught, and the floats of the boat.
#include "WorldFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/physics/Collider2D.h"
#include "world/FishCommon.h"
#include "world/SheepManager.h"
#include "world/jji.h"

namespace tolm::test {
namespace {

class FishBehaviourTest : public WorldTest {
 protected:
  jji& Float() { return *game.Object("World/jji_1")->GetComponent<jji>(); }
  // Makes a small fish straight from its template instead of waiting for the spawner, then runs
  // two frames so that it is under way before a test uses it.
  Fish_Level_1& Passing() {
    GameObject* o = scene().Instantiate("sfish_3", {100, 400, 6});
    game.Frames(2);
    return *o->GetComponent<Fish_Level_1>();
  }
};

TEST_F(FishBehaviourTest, SpeedsAndTurningPointsByZone) {
  struct {
    uint64_t step;
    float slowest, fastest, turn_x;
  } cases[] = {{1, 50, 100, 542},
               {100, 50, 180, 700},
               {200, 50, 150, 900},
               {230, 100, 250, 1250},
               {232, 80, 80, 1250}};
  GameVar.time_deep_index = 50;
  for (auto& c : cases) {
    DiveTo(c.step);
    for (Fish_Level_1* f : {&SomeFishAlive()}) {
      // Speeds vary within a zone, so a range is checked; at step 232 both bounds are 80, which
      // fixes the speed.
      EXPECT_GE(f->speed, c.slowest) << c.step;
      EXPECT_LE(f->speed, c.fastest) << c.step;
      EXPECT_EQ(f->right_turn_x, c.turn_x) << c.step;
    }
    GoUpAndSurface();
  }
}

TEST_F(FishBehaviourTest, FishSwimRightTurnBackAndPassingFishCrossOnce) {
  DiveTo(1);
  Fish_Level_1& f = SomeFishAlive();
  // One unit short of step 1's turning point, 542, so that even at the slowest speed, 50, the fish
  // turns well within 0.2 s.
  f.transform().localPosition.x = 541;
  game.Seconds(0.2f);
  EXPECT_TRUE(f.LEFT);
  EXPECT_EQ(f.transform().localEulerAngles.y, 180);
  f.transform().localPosition.x = -49;
  game.Seconds(0.2f);
  EXPECT_FALSE(f.LEFT);
  EXPECT_FALSE(f.gameObject().destroyed()) << "counted fish keep swimming";
  GoUpAndSurface();

  DiveTo(100);
  Fish_Level_1& passing = Passing();
  // Holds the fish weakly: the plain reference must not be used once the fish is destroyed, while
  // this one can still be tested.
  ObjectRef ref(&passing.gameObject());
  passing.transform().localPosition.x = 600;
  game.Frames(2);
  passing.transform().localPosition.x = -49;
  game.Seconds(0.2f);
  EXPECT_FALSE(ref) << "a passing small fish is gone when it comes back to the left edge";
}

TEST_F(FishBehaviourTest, LeavingTheStepSinksOrRaisesTheFishAndRemovesIt) {
  GameVar.deep_level = 3;
  DiveTo(1);
  game.Seconds(1);
  Fish_Level_1& f = SomeFishAlive();
  ObjectRef ref(&f.gameObject());
  float y = f.transform().position().y;
  bg().SetNextPos();
  game.Seconds(0.5f);
  ASSERT_TRUE(ref);
  // The new tag takes the fish out of the "fish" lookups, so Fish() and SomeFishAlive() no longer
  // return one that is leaving.
  EXPECT_EQ(f.gameObject().tag(), "out");
  // At 1500 units a second, half a second makes 750 units upward; the tolerance of 40 covers a
  // frame or so, at 25 units each. It is gone by 0.9 s.
  EXPECT_NEAR(f.transform().position().y, y + 1500 * 0.5f, 40);
  game.Seconds(0.4f);
  EXPECT_FALSE(ref);

  WaitFor(BGManager::Phase::AtStep, 5);
  Fish_Level_1& g = SomeFishAlive();
  ObjectRef gref(&g.gameObject());
  y = g.transform().position().y;
  bg().GoUpSea("button");
  game.Seconds(0.5f);
  ASSERT_TRUE(gref);
  // Going up sends the fish the other way, downward, as the boat rises away from it.
  EXPECT_LT(g.transform().position().y, y - 600);
  game.Seconds(0.4f);
  EXPECT_FALSE(gref);
}

TEST_F(FishBehaviourTest, AFishOutsideTheShootingZoneCannotBeHit) {
  DiveTo(1);
  Fish_Level_1& f = SomeFishAlive();
  f.Targeted();
  Harpoon(f);
  // energy counts the damage taken upward from 0, so 0 means that the harpoon did nothing. Being
  // targeted is not enough without contact with the zone.
  EXPECT_EQ(f.energy, 0u);
  f.Touch(*game.Object("World/left_box_col_1"));  // the zone of the deepest steps
  Harpoon(f);
  EXPECT_EQ(f.energy, 0u);
  // The right zone for step 1. Targeted() is not called again: the earlier call still holds.
  f.Touch(*game.Object("World/left_box_col"));
  Harpoon(f);
  EXPECT_GT(f.energy, 0u);
}

TEST_F(FishBehaviourTest, FloatsCatchOnlyPassingSmallFishOfTheDeeperZones) {
  GameVar.sheep_sort = 6;
  bg().Sheep->GetComponent<SheepManager>()->SetSheep();
  GameVar.jaksal_power_level = 7;
  DiveTo(50);
  jji& j = Float();
  EXPECT_TRUE(j.JJI_START) << "the float starts with the arrival";
  uint64_t coin = GameVar.coin;
  // A touch that catches would pay at once, so an unchanged coin count shows that the fish was
  // left alone.
  j.Touch(SomeFishAlive().gameObject());
  EXPECT_EQ(GameVar.coin, coin) << "small fish at steps below 79 are the diver's";
  GoUpAndSurface();

  DiveTo(100);
  j.Touch(SomeFishAlive().gameObject());
  EXPECT_EQ(GameVar.coin, coin) << "big fish are the diver's";
  Fish_Level_1& passing = Passing();
  j.Touch(passing.gameObject());
  // The division drops the remainder: 7 / 2 gives 3.
  EXPECT_EQ(GameVar.coin, coin + 3) << "half the harpoon power level";
  EXPECT_TRUE(j.CHAM);
  EXPECT_FALSE(j.JJI_START);
  EXPECT_TRUE(passing.gameObject().GetComponent<FishCommon>()->enabled());
  // A second passing fish that would be caught if the float were free; CHAM, set by the first
  // catch, blocks it.
  j.Touch(Passing().gameObject());
  EXPECT_EQ(GameVar.coin, coin + 3) << "a reeling float catches nothing";
  game.Seconds(1);
  EXPECT_TRUE(j.JJI_START) << "reeled up, it bobs again";
  EXPECT_FALSE(j.CHAM);
}

TEST_F(FishBehaviourTest, FloatsBobBetweenTheFishZoneBottomAndTheDiver) {
  GameVar.sheep_sort = 7;
  bg().Sheep->GetComponent<SheepManager>()->SetSheep();
  DiveTo(1);
  jji& j = Float();
  // Start values beyond any height, so that the first frame sets both. The 8 s of frames leave
  // time for the float to reach both ends.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 60 * 8; ++i) {
    game.Frames(1);
    low = std::min(low, j.transform().position().y);
    high = std::max(high, j.transform().position().y);
  }
  EXPECT_NEAR(low, GameVar.fish_pos_y, 5);
  EXPECT_NEAR(high, 560, 5);
}

TEST_F(FishBehaviourTest, EveryTemplateIsAFishWithItsPartsAndABodyTheSizeOfItsArt) {
  for (int k = 1; k <= 78; ++k) {
    // The numbering runs on across the prefixes: sfish_26 is followed by bfish_27, up to bfish_78.
    std::string name = (k <= 26 ? "sfish_" : "bfish_") + std::to_string(k);
    GameObject* o = scene().Instantiate(name, {0, -3000, 0});
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->tag(), "fish") << name;
    ASSERT_NE(o->FindChild("img"), nullptr) << name;
    EXPECT_NE(o->FindChild("head_pos"), nullptr) << name;
    auto* animator = o->FindChild("img")->GetComponent<SpriteAnimator>();
    ASSERT_NE(animator, nullptr) << name;
    EXPECT_TRUE(animator->HasClip("fish_hit") && animator->HasClip("fish_hit_1")) << name;
    // These templates have a polygon body fitted to their shape; for all others a polygon is an
    // error.
    bool shaped = k == 49 || k == 50 || k == 51 || k == 54 || k == 55 || k == 57 || k >= 77;
    EXPECT_EQ(o->GetComponent<PolygonCollider2D>() != nullptr, shaped) << name;
    if (auto* box = o->GetComponent<BoxCollider2D>()) {
      Vec2 art = o->FindChild("img")->GetComponent<Sprite>()->DrawnSize();
      EXPECT_GT(art.x, 0) << name;
      EXPECT_EQ(box->size, art) << name;
      EXPECT_FALSE(box->isTrigger) << name;
    }
    scene().Destroy(o);
  }
  GameObject* slater = scene().Instantiate("sfish_1", {0, -3000, 0});
  EXPECT_EQ(slater->GetComponent<BoxCollider2D>()->size, (Vec2{70, 44}));
}

}  // namespace
}  // namespace tolm::test
