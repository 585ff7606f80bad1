// The diver: poses and worn items, the shot's end, the lifts, the held harpoon and the tank.
#include "PlayFixture.h"
#include "platform/render/Sprite.h"
#include "play/char_img.h"
#include "play/charac.h"

namespace tolm::test {
namespace {

// Checks how the diver looks and where it stands by calling the figure and gun components directly
// and reading the objects under World/char. Owned items, equipment kinds and the depth step are
// GameVar values; a test sets them first and then calls the method that applies them. Worn items
// have a variant for each pose, img_d for pose "1" and img_r for "ready". Shots go through the tap
// handler and need PUNCH_AVAIL, which is set by hand here in place of a dive.
class DiverTest : public PlayTest {
 protected:
  charac& figure() { return *scene().FindComponentWithTag<charac>("char"); }
  char_img& gun() { return *scene().FindComponentWithTag<char_img>("char_img"); }
  // A missing object counts as hidden, and so does one under an inactive parent, so it doesn't
  // matter whether an item is switched off itself or through its parent.
  bool Shown(const char* path) {
    GameObject* o = game.Object(std::string("World/char/") + path);
    return o && o->activeInHierarchy();
  }
  // The object must exist and carry a Sprite, since neither is checked here.
  std::string SpriteOf(const char* path) {
    return game.Object(std::string("World/char/") + path)->GetComponent<Sprite>()->sprite;
  }
};

TEST_F(DiverTest, TheCrownTakesTheCapsPlaceInBothPoses) {
  // Both are owned, so the cap's absence below comes from the crown's precedence and not from a
  // missing item.
  GameVar.CAP = true;
  GameVar.CROWN = true;
  figure().ChangeShape("1");
  EXPECT_TRUE(Shown("img/cap_king/img_d"));
  EXPECT_FALSE(Shown("img/cap_king/img_r"));
  EXPECT_FALSE(Shown("img/cap/img_d"));
  EXPECT_FALSE(Shown("img/cap/img_r"));
  figure().ChangeShape("ready");
  EXPECT_TRUE(Shown("img/cap_king/img_r"));
  EXPECT_FALSE(Shown("img/cap_king/img_d"));
  EXPECT_FALSE(Shown("img/cap/img_d") || Shown("img/cap/img_r"));
}

TEST_F(DiverTest, ItemsShowTheVariantOfThePoseAndOnlyWhenOwned) {
  GameVar.CAP = true;
  GameVar.GLASS = true;
  GameVar.LIGHT = true;
  figure().ChangeShape("1");
  EXPECT_EQ(SpriteOf("img"), "char_1");
  EXPECT_TRUE(Shown("img/cap/img_d"));
  EXPECT_TRUE(Shown("img/glass/img_d"));
  EXPECT_FALSE(Shown("img/glass/img_r"));
  EXPECT_TRUE(Shown("img/light"));
  // GameVar.SHOES is not set by this test, so neither variant may appear.
  EXPECT_FALSE(Shown("img/shoes/img_d") || Shown("img/shoes/img_r"));
  // The tank on the back turns with the pose, 93 degrees in pose "1" and back to 0 in "ready".
  EXPECT_EQ(game.Object("World/char/img/airtong")->transform().localEulerAngles.z, 93);

  figure().ChangeShape("ready");
  EXPECT_EQ(SpriteOf("img"), "char_ready");
  EXPECT_TRUE(Shown("img/cap/img_r"));
  EXPECT_FALSE(Shown("img/cap/img_d"));
  EXPECT_FALSE(Shown("img/light"));  // the lantern is lit only while diving
  EXPECT_EQ(game.Object("World/char/img/airtong")->transform().localEulerAngles.z, 0);

  figure().ChangeShape("sideways");  // an unknown pose changes nothing
  EXPECT_EQ(SpriteOf("img"), "char_ready");
}

TEST_F(DiverTest, AShotEndsInThePoseOfTheMoment) {
  GameVar.PUNCH_AVAIL = true;
  figure().ChangeShape("1");
  // Puts the harpoon in the hand first, so that its absence right after the shot shows that it was
  // fired.
  gun().ShowJaksal(true);
  struct {
    bool rising;
    const char* sprite;
    bool held;
  } cases[] = {{false, "char_1", true}, {true, "char_ready", false}};
  // The order matters: the first shot ends with the harpoon back in hand, ready for the second to
  // fire. After the rising case it stays hidden, and a shot following that could not show it
  // leaving.
  for (auto& c : cases) {
    GameVar.UP_ING = c.rising;
    touch().punch();
    EXPECT_TRUE(GameVar.PUNCH_DELAY);
    EXPECT_FALSE(Shown("gun/jaksal"));  // fired
    game.Seconds(0.3f);
    EXPECT_FALSE(GameVar.PUNCH_DELAY) << c.rising;
    EXPECT_EQ(SpriteOf("img"), c.sprite) << c.rising;
    EXPECT_EQ(Shown("gun/jaksal"), c.held) << c.rising;
  }
}

TEST_F(DiverTest, LiftsGoUpToTheLimitAndBackToTheStart) {
  float start = figure().MePos_Y();
  float top = game.Object("World/up_limit")->transform().position().y;
  // Without some distance between the two heights the checks during the lift would mean nothing.
  ASSERT_GT(top, start);
  figure().UpLift();
  // Partway up: strictly between start and top, so the lift moves over time and doesn't jump. The
  // 3 s below are ample for it to finish and stop at the limit.
  game.Seconds(0.1f);
  EXPECT_GT(figure().MePos_Y(), start);
  EXPECT_LT(figure().MePos_Y(), top);
  game.Seconds(3);
  EXPECT_FLOAT_EQ(figure().MePos_Y(), top);
  EXPECT_FALSE(figure().di);

  // Brings the figure to z -500 first, so that the -99 checked after the lift down must have been
  // restored by DownLift.
  figure().MePosFront();
  EXPECT_EQ(figure().transform().position().z, -500);
  figure().DownLift();
  game.Seconds(3);
  EXPECT_FLOAT_EQ(figure().MePos_Y(), start);
  EXPECT_EQ(figure().transform().position().z, -99);
  EXPECT_FALSE(figure().up);
}

TEST_F(DiverTest, TheHeldHarpoonAndTankFollowTheKinds) {
  // The kind numbers go straight into the sprite names: 12 gives jak_12_grap and 4 gives
  // airtong_4.
  GameVar.jaksal_level = 12;
  GameVar.o2_sort_level = 4;
  gun().SetGrapJaksal();
  gun().SetO2Tank();
  EXPECT_EQ(SpriteOf("gun/jaksal/img"), "jak_12_grap");
  EXPECT_EQ(SpriteOf("img/airtong/img"), "airtong_4");
}

TEST_F(DiverTest, SmallFishAboveStep79AndBigFishFromIt) {
  struct {
    uint64_t step;
    // 78 and 79 are the two sides of the switch; 1 and 232 check that it holds further away from
    // it.
    const char* prefix;
  } cases[] = {{1, "sfish"}, {78, "sfish"}, {79, "bfish"}, {232, "bfish"}};
  for (auto& c : cases) {
    GameVar.target_deep_level = c.step;
    EXPECT_EQ(gun().getFishTarget(), c.prefix) << c.step;
  }
}

TEST_F(DiverTest, TheGunTurnsToTheEmptyWaterPointByTheAimRule) {
  GameVar.PUNCH_AVAIL = true;
  touch().punch();
  Vec3 body = game.Object("World/char/gun")->transform().position();
  Vec3 aim = game.Object("World/no_where_pos")->transform().position();
  // The direction from gun to point in degrees, plus a fixed 163. A point straight to the right
  // gives 0 + 163 = 163, one straight above 90 + 163 = 253.
  float expected = std::atan2(aim.y - body.y, aim.x - body.x) * kRadToDeg + 163;
  EXPECT_NEAR(game.Object("World/char/gun")->transform().eulerZ(), expected, 1e-3);
}

}  // namespace
}  // namespace tolm::test
