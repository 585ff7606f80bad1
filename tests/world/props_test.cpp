// The small props and pickups: their motion and what they pay.
#include "WorldFixture.h"
#include "platform/render/Text.h"
#include "world/BossBounce.h"
#include "world/Bosuk.h"
#include "world/BosukWide.h"
#include "world/Cloud.h"
#include "world/Fan_1_Baloon.h"
#include "world/StartPos.h"
#include "world/uprising.h"

namespace tolm::test {
namespace {

// Puts single components on bare objects or instantiates prefabs, lets frames run and compares
// position, scale, activity or GameVar's counters with worked values. Make serves components that
// need no settings; the anchoring test builds its objects by hand because the flags must be set
// before the commit. Objects that remove themselves are watched through an ObjectRef, which turns
// false once its object is gone, where a plain pointer would dangle. The pickup and gift box tests
// need a real dive first.
class PropsTest : public WorldTest {
 protected:
  // The position is set before the component is added, so the component starts from it. The frame
  // run here already counts towards the time a test measures afterwards.
  template <class T>
  T& Make(Vec3 at = {}) {
    GameObject& o = scene().CreateObject("prop");
    o.transform().localPosition = at;
    T& c = o.AddComponent<T>();
    scene().Commit(o);
    game.Frames(1);
    return c;
  }
};

TEST_F(PropsTest, ScreenEdgeAnchoringMovesByHalfTheExtraWidthOrHeight) {
  struct {
    Vec2 screen;
    bool left, right, top, bottom;
    Vec2 moved;
  } cases[] = {
      {{640, 960}, true, false, false, false, {0, 0}},
      {{1280, 1920}, false, true, false, false, {0, 0}},
      {{800, 960}, true, false, false, false, {-80, 0}},
      {{800, 960}, false, true, true, false, {80, 0}},  // only the first flag counts
      {{640, 1200}, false, false, true, false, {0, 120}},
      {{640, 1200}, false, false, false, true, {0, -120}},
  };
  // The cases are worked against a 640 by 960 layout. At 800 by 960 the view is 160 wider, so an
  // edge moves by 80; at 640 by 1200 it is 240 taller, so an edge moves by 120. Doubling both
  // sides adds nothing, as the shape stays the same.
  for (auto& c : cases) {
    scene().input().SetScreenSize(c.screen);
    GameObject& o = scene().CreateObject("anchored");
    o.transform().localPosition = {10, 20, 0};
    auto& anchor = o.AddComponent<StartPos>();
    anchor.aLeft = c.left;
    anchor.aRight = c.right;
    anchor.aTop = c.top;
    anchor.aBottom = c.bottom;
    scene().Commit(o);
    game.Frames(1);
    EXPECT_NEAR(o.transform().localPosition.x, 10 + c.moved.x, 1e-3f);
    EXPECT_NEAR(o.transform().localPosition.y, 20 + c.moved.y, 1e-3f);
  }
}

TEST_F(PropsTest, CloudsWrapBossBobsBalloonHidesAndTheGemWidens) {
  Cloud& cloud = Make<Cloud>({-510, 5, 0});
  game.Seconds(0.5f);
  // At 20 a second the cloud goes from -510 to -517 in 0.35 s, jumps to 341 and drifts on for the
  // other 0.15 s, which gives 338. The tolerance of 4 absorbs the frame on which the jump falls.
  EXPECT_NEAR(cloud.transform().localPosition.x, 341 - 20 * (0.5f - 0.35f), 4);
  EXPECT_EQ(cloud.transform().localPosition.y, 5);

  BossBounce& boss = Make<BossBounce>({0, 300, 0});
  float low = 1e9f, high = -1e9f;
  // Looks at each frame because the turning points matter, not the place at the end; the run must
  // be long enough to include both a highest and a lowest point, 20 either side of the starting
  // 300.
  for (int i = 0; i < 240; ++i) {
    game.Frames(1);
    low = std::min(low, boss.transform().localPosition.y);
    high = std::max(high, boss.transform().localPosition.y);
  }
  EXPECT_NEAR(high, 320, 2);
  EXPECT_NEAR(low, 280, 2);

  Fan_1_Baloon& balloon = Make<Fan_1_Baloon>();
  game.Seconds(9.9f);
  EXPECT_TRUE(balloon.gameObject().activeSelf());
  game.Seconds(0.2f);
  EXPECT_FALSE(balloon.gameObject().activeSelf());

  BosukWide& gem = Make<BosukWide>();
  gem.gameObject().SendMessage("wide");
  game.Seconds(0.1f);
  float mid = gem.transform().localScale.x;
  EXPECT_GT(mid, 1.2f);
  gem.wide();  // a second widening while one runs changes nothing
  game.Seconds(0.5f);
  EXPECT_NEAR(gem.transform().localScale.x, 2.0f, 0.06f);
  EXPECT_EQ(gem.a, 1);
}

TEST_F(PropsTest, AmbientObjectsTakeTheSpeedClassTheyAreMadeIn) {
  struct {
    int32_t level;
    float speed;
  } cases[] = {{0, 100}, {1, 2000}, {2, 3000}, {3, 6000}, {4, 8000}, {5, 13000}, {6, 0}};
  for (auto& c : cases) {
    GameVar.speed_level = c.level;
    GameObject* o = scene().Instantiate("Prefabs/world/bubble", {100, -400, -500});
    EXPECT_EQ(o->GetComponent<uprising>()->sp, c.speed) << c.level;
  }
  GameVar.speed_level = 0;
  GameObject* bubble = scene().Instantiate("Prefabs/world/bubble", {100, 1500, -500});
  ObjectRef ref(bubble);
  // At 1000 a second the bubble rises about 200 in the 0.2 s below, from 1500 past 1568. At its
  // first speed of 100 it would gain only 20 and still be there.
  bubble->SendMessage("SpeedUpForNextLevel");
  EXPECT_EQ(bubble->GetComponent<uprising>()->sp, 1000);
  game.Seconds(0.2f);
  EXPECT_FALSE(ref) << "gone above 1568";
}

TEST_F(PropsTest, PickupsPopThenFlyAndPay) {
  GameVar.deep_level = 10;
  DiveTo(10);
  game.Seconds(0.6f);  // the counters' positions are known half a second after the start
  GameObject* gem = scene().Instantiate("prefabs/quarvel/coin", {300, 400, -900});
  ObjectRef coin_ref(gem);
  game.Frames(2);
  Vec3 start = gem->transform().position();
  game.Seconds(0.3f);
  EXPECT_GT(gem->transform().position().y, start.y + 50) << "it jumps up first";
  // Read while the coin is still in the air, before it pays; the difference checked below is then
  // the pickup's alone.
  uint64_t coin = GameVar.coin;
  game.Seconds(1.5f);
  EXPECT_FALSE(coin_ref);
  // The 30 equals the hit factor that the money tables give for step 10, the first step of that
  // band; step 9 would give 1.
  EXPECT_EQ(GameVar.coin, coin + 3 * 30);

  GameObject& o = scene().CreateObject("gem");
  o.transform().localPosition = {300, 400, -900};
  o.AddComponent<Bosuk>();
  scene().Commit(o);
  ObjectRef gem_ref(&o);
  int32_t gems = GameVar.bosuk;
  game.Seconds(2.5f);
  EXPECT_FALSE(gem_ref);
  EXPECT_EQ(GameVar.bosuk, gems + 1000);
}

TEST_F(PropsTest, TouchingAGiftBoxOpensTheRewardAndRemovesIt) {
  // The test counts on a single kill dropping exactly one box, so the rate level is set far up
  // before the dive.
  GameVar.giftbox_rate_level = 990;
  DiveTo(1);
  Kill(SomeFishAlive());
  auto boxes = scene().FindGameObjectsWithTag("gift_box");
  ASSERT_EQ(boxes.size(), 1u);
  ObjectRef box(boxes[0]);
  game.Seconds(0.5f);
  // The pointer is good only until the message is handled, since the touch removes the box;
  // afterwards only the ObjectRef may be asked.
  GameObject* tapped = boxes[0];
  DuringAFrame([&] { tapped->SendMessage("touch"); });  // what its press-down button does
  EXPECT_FALSE(box);
  GameObject* reward = game.Object("Screens/GiftBoxRewardPop");
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->activeSelf());
}

}  // namespace
}  // namespace tolm::test
