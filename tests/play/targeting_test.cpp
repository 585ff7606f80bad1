// The diver's choice of target: the nearest fish of the depth's kind, ties, the "out" rule, and
// what a shot at the target charges and hands over.
#include "PlayFixture.h"
#include "platform/physics/Collider2D.h"
#include "play/GoldFishTimer.h"
#include "play/char_img.h"
#include "world/FishCommon.h"

namespace tolm::test {
namespace {

class TargetingTest : public PlayTest {
 protected:
  TargetingTest() { GameVar.PUNCH_AVAIL = true; }
  char_img& gun() { return *scene().FindComponentWithTag<char_img>("char_img"); }
  Vec2 Body() { return gun().transform().position().xy(); }
  // A fish as the spawners make one: a named clone with a solid box and a "head_pos".
  GameObject& Fish(const char* name, Vec2 offset, const char* tag = "fish") {
    GameObject& fish = scene().CreateObject(name, game.Object("World"));
    fish.SetTag(tag);
    Vec2 at = Body() + offset;
    fish.transform().localPosition = {at.x, at.y, -520};
    fish.AddComponent<BoxCollider2D>(Vec2{60, 40});
    scene().CreateObject("head_pos", &fish).transform().localPosition = {20, 5, 0};
    scene().Commit(fish);
    return fish;
  }
  GameObject* Target() { return GameVar.TARGETING ? gun().fish_t.get() : nullptr; }
  // A fish the diver has taken as its target.
  GameObject& Targeted(const char* name, Vec2 offset) {
    GameObject& fish = Fish(name, offset);
    game.Frames(2);
    EXPECT_EQ(Target(), &fish);
    return fish;
  }
  float Gold() { return game.Object("HUD/gold")->GetComponent<GoldFishTimer>()->fill(); }
};

TEST_F(TargetingTest, TheNearestFishOfTheDepthsKindIsTargeted) {
  GameVar.target_deep_level = 10;
  Fish("sfish_4(Clone)", {-300, -200});
  GameObject& near = Fish("sfish_7(Clone)", {150, -100});
  Fish("bfish_40(Clone)", {50, -20});  // nearer, but a big fish above step 79
  game.Frames(2);
  EXPECT_EQ(Target(), &near);
  // The diver turns to it and the harpoon flies at its head.
  Vec2 to = near.transform().position().xy() - Body();
  EXPECT_NEAR(gun().transform().eulerZ(), std::atan2(to.y, to.x) * kRadToDeg + 163, 1e-3);
  touch().punch();
  Vec3 head = near.FindChild("head_pos")->transform().position();
  EXPECT_FLOAT_EQ(GameVar.ball_target_x, head.x);
  EXPECT_FLOAT_EQ(GameVar.ball_target_y, head.y);
}

TEST_F(TargetingTest, AtEqualDistanceTheFirstFoundWins) {
  GameVar.target_deep_level = 10;
  GameObject& first = Fish("sfish_1(Clone)", {-200, -100});
  Fish("sfish_2(Clone)", {200, -100});
  game.Frames(2);
  EXPECT_EQ(Target(), &first);
}

TEST_F(TargetingTest, AFishLeavingTheViewStopsTheSearchForThatFrame) {
  GameVar.target_deep_level = 10;
  GameObject& leaving = Fish("sfish_5(Clone)", {-600, -300}, "out");
  GameObject& near = Fish("sfish_6(Clone)", {80, -60});
  game.Frames(5);
  EXPECT_EQ(Target(), nullptr);
  leaving.SetTag("fish");
  game.Frames(2);
  EXPECT_EQ(Target(), &near);
}

TEST_F(TargetingTest, Step78TargetsSmallFishAndStep79BigFish) {
  Fish("sfish_26(Clone)", {-100, -100});
  Fish("bfish_27(Clone)", {100, -100});
  struct {
    uint64_t step;
    const char* name;
  } cases[] = {{78, "sfish_26(Clone)"}, {79, "bfish_27(Clone)"}};
  for (auto& c : cases) {
    gun().RunAwayTargeting();
    GameVar.target_deep_level = c.step;
    game.Frames(2);
    ASSERT_NE(Target(), nullptr) << c.step;
    EXPECT_EQ(Target()->name(), c.name);
  }
}

TEST_F(TargetingTest, NoSearchWhileShootingIsNotAllowed) {
  GameVar.PUNCH_AVAIL = false;
  Fish("sfish_3(Clone)", {100, -100});
  game.Frames(5);
  EXPECT_FALSE(GameVar.TARGETING);
}

// Each shot at a target charges both gauges by 0.002, the energy not in crazy time.
TEST_F(TargetingTest, AShotAtATargetChargesTheFevers) {
  GameVar.target_deep_level = 10;
  Targeted("sfish_8(Clone)", {100, -100});
  for (bool crazy : {false, true}) {
    if (crazy)
      for (int i = 0; i < 501; ++i) touch().GrowEnergy();
    float energy = touch().FVector.x;
    float gold = Gold();
    GameVar.PUNCH_DELAY = false;
    touch().punch();
    EXPECT_FLOAT_EQ(touch().FVector.x, crazy ? energy : energy + 0.002f) << crazy;
    EXPECT_FLOAT_EQ(Gold(), gold + 0.002f) << crazy;
  }
}

TEST_F(TargetingTest, AKilledTargetGoesToTheBoatAndTakesNoMoreHits) {
  GameVar.target_deep_level = 10;
  GameObject& fish = Targeted("sfish_9(Clone)", {100, -100});
  auto& carried = fish.AddComponent<FishCommon>();
  carried.SetEnabled(false);
  gun().KillTargeting();
  EXPECT_FALSE(GameVar.TARGETING);
  EXPECT_TRUE(carried.enabled());
  EXPECT_FALSE(fish.GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(TargetingTest, StoppedFishEndTheTargetAndTheGunTurnsBack) {
  GameVar.target_deep_level = 10;
  Targeted("sfish_10(Clone)", {100, -150});
  gun().StopTargeting();
  EXPECT_FALSE(GameVar.TARGETING);
  EXPECT_EQ(gun().transform().localEulerAngles.z, 0);
}

}  // namespace
}  // namespace tolm::test
