// The harpoons: the 21 templates and their flights.
#include <cmath>
#include <set>
#include <string>

#include "PlayFixture.h"
#include "platform/render/Text.h"
#include "play/AttackPointText.h"
#include "play/Ball.h"
#include "play/Ball_1.h"
#include "play/Ball_2.h"
#include "play/HarpoonKinds.h"
#include "play/JaksalRotate.h"
#include "support/LogCapture.h"

namespace tolm::test {
namespace {

// Makes harpoons from their templates, steps the game and measures where they are, how they are
// turned and how long they last. Fire() writes the aim point into GameVar before it creates the
// harpoon, then runs a frame so that the flight is under way when the caller looks. The flight
// itself is in one of three components: Ball lobs, Ball_1 goes straight and stops at the aim
// point, Ball_2 carries on through it.
class HarpoonTest : public PlayTest {
 protected:
  // The pointer returned is good only while the harpoon lives; tests that wait for its end hold an
  // ObjectRef.
  GameObject* Fire(int kind, Vec3 from, Vec2 aim) {
    GameVar.ball_target_x = aim.x;
    GameVar.ball_target_y = aim.y;
    GameObject* h = scene().Instantiate(HarpoonTemplatePath(kind), from);
    game.Frames(1);
    return h;
  }
  static Vec2 At(GameObject* h) { return h->transform().position().xy(); }
};

TEST_F(HarpoonTest, EveryKindHasATemplateWithOneFlightAndTheKindsDiffer) {
  std::set<std::string> looks;
  for (int kind = 1; kind <= kHarpoonKinds; ++kind) {
    GameObject* h = scene().Instantiate(HarpoonTemplatePath(kind), {300, 300, -500});
    ASSERT_NE(h, nullptr) << kind;
    EXPECT_EQ(h->name(), "jaksal_" + std::to_string(kind) + "(Clone)");
    int flights = (h->GetComponent<Ball>() != nullptr) + (h->GetComponent<Ball_1>() != nullptr) +
                  (h->GetComponent<Ball_2>() != nullptr);
    EXPECT_EQ(flights, 1) << kind;
    const HarpoonKind& traits = GetHarpoonKind(kind);
    EXPECT_EQ(h->GetComponent<JaksalRotate>() != nullptr, traits.spin) << kind;
    // The key is the flight's number, with an "s" added for spin. Three flights with and without
    // spin allow six keys, of which at least five must turn up.
    looks.insert(std::to_string(static_cast<int>(traits.flight)) + (traits.spin ? "s" : ""));
  }
  EXPECT_GE(looks.size(), 5u);  // lobs, straight and piercing flights, with and without spin
  EXPECT_EQ(GetHarpoonKind(1).flight, HarpoonFlight::Arc);
  EXPECT_EQ(GetHarpoonKind(21).flight, HarpoonFlight::Through);
  EXPECT_TRUE(GetHarpoonKind(21).spin);
}

TEST_F(HarpoonTest, ALobRisesAboveTheLineAndLandsOnTheAimPoint) {
  GameObject* h = Fire(3, {100, 500, -500}, {400, 300});  // kind 3: a lob
  auto* ball = h->GetComponent<Ball>();
  ASSERT_NE(ball, nullptr);
  float peak_over_line = -1e9f;
  // Ends at the aim point's x, or after 120 frames so that a harpoon that never arrives cannot
  // hang the test.
  for (int i = 0; i < 120 && At(h).x < 400; ++i) {
    game.Frames(1);
    Vec2 p = At(h);
    // Height of the straight line at the present x: halfway, at x = 250, it is 500 - 200 x 150 /
    // 300 = 400.
    float line = 500 + (300 - 500) * (p.x - 100) / 300;
    peak_over_line = std::max(peak_over_line, p.y - line);
  }
  // The height is sampled once a frame and can miss the very top, hence the five percent.
  EXPECT_NEAR(peak_over_line, ball->arcHeight, ball->arcHeight * 0.05f);
  game.Frames(1);
  EXPECT_NEAR(At(h).x, 400, 1e-3);
  EXPECT_NEAR(At(h).y, 300, 1e-3);
}

TEST_F(HarpoonTest, ALobAimedStraightDownFliesStraightToThePoint) {
  // Start and aim share the same x, so anything divided by the horizontal distance would stop
  // being finite. The aim is tried below and above the start.
  for (float dy : {-300.0f, 300.0f}) {
    GameObject* h = Fire(2, {200, 500, -500}, {200, 500 + dy});  // kind 2: a lob, no spin
    for (int i = 0; i < 120; ++i) {
      game.Frames(1);
      Vec2 p = At(h);
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_NEAR(p.x, 200, 1e-3);
    }
    EXPECT_NEAR(At(h).y, 500 + dy, 1e-3);
    EXPECT_NEAR(h->transform().eulerZ(), dy < 0 ? -90 : 90, 1e-3);
  }
}

TEST_F(HarpoonTest, StraightHarpoonStopsAtTheAimPointAndGoesAfterEightSeconds) {
  GameObject* h = Fire(5, {300, 500, -500}, {100, 300});
  ASSERT_NE(h->GetComponent<Ball_1>(), nullptr);
  // The direction is atan2(-200, -200) = -135 degrees; the template's own 163 brings it to 28.
  float expected = std::atan2(300.0f - 500, 100.0f - 300) * kRadToDeg + 163;
  EXPECT_NEAR(h->transform().eulerZ(), expected, 1e-3);
  game.Seconds(0.5f);  // 283 units at 1000 a second
  EXPECT_NEAR(At(h).x, 100, 1e-3);
  EXPECT_NEAR(At(h).y, 300, 1e-3);
  ObjectRef ref(h);
  // With the half second before, about 7.9 s have passed and the harpoon is still there; 0.2 s
  // more takes it beyond eight.
  game.Seconds(7.4f);
  EXPECT_TRUE(ref);
  game.Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(HarpoonTest, PiercingHarpoonFliesThroughTheAimPointAndGoesAfterFiveSeconds) {
  GameObject* h = Fire(11, {300, 500, -500}, {300, 300});
  ASSERT_NE(h->GetComponent<Ball_2>(), nullptr);
  // Straight down is -90 degrees, and this kind adds 180 where kind 5 adds 163.
  EXPECT_NEAR(h->transform().eulerZ(), -90 + 180, 1e-3);
  game.Seconds(1);
  EXPECT_NEAR(At(h).x, 300, 1e-3);
  // From y = 500 it should be near -350 by now, well below the limit of -200.
  EXPECT_LT(At(h).y, 300 - 500);  // 850 a second, on past the point
  ObjectRef ref(h);
  game.Seconds(3.9f);
  EXPECT_TRUE(ref);
  game.Seconds(0.2f);
  EXPECT_FALSE(ref);

  // With no distance to the aim point there is no direction to fly in; the harpoon must stay put
  // with a finite position.
  GameObject* still = Fire(11, {300, 300, -500}, {300, 300});  // fired from the aim point itself
  game.Seconds(0.5f);
  EXPECT_NEAR(At(still).x, 300, 1e-3);
  EXPECT_NEAR(At(still).y, 300, 1e-3);
}

TEST_F(HarpoonTest, SpinningKindsTurnFiveHundredDegreesASecond) {
  GameObject* h = Fire(10, {300, 500, -500}, {100, 300});
  auto* spin = h->GetComponent<JaksalRotate>();
  ASSERT_NE(spin, nullptr);
  float before = spin->angle;
  game.Seconds(1);
  // A frame turns it by about 8 degrees at 60 frames a second, so the tolerance of 10 forgives one
  // frame.
  EXPECT_NEAR(spin->angle - before, 500, 10);
}

TEST_F(HarpoonTest, AHarpoonKindWithoutATemplateIsLoggedAndPlayGoesOn) {
  LogCapture log;
  // Far above the 21 kinds, so no template can be found for the shot.
  GameVar.jaksal_level = 99;
  GameVar.PUNCH_AVAIL = true;
  touch().punch();
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors[0].find("jaksal_99"), std::string::npos);
  game.Seconds(0.3f);
  EXPECT_FALSE(GameVar.PUNCH_DELAY);  // the next shot is not blocked
}

TEST_F(HarpoonTest, ABonusTextRisesAndGoesAfterPointEightSeconds) {
  GameObject& o = scene().CreateObject("bonus");
  o.transform().localPosition = {100, 100, 0};
  o.AddComponent<Text>();
  o.AddComponent<AttackPointText>();
  scene().Commit(o);
  o.SendMessage("SetBonusPower", "x2");
  EXPECT_EQ(o.GetComponent<Text>()->text, "x2");
  ObjectRef ref(&o);
  game.Seconds(0.5f);
  // Rises 300 a second, so 150 in half a second; the tolerance covers one frame of 5 units.
  EXPECT_NEAR(o.transform().position().y, 100 + 150, 6);
  game.Seconds(0.35f);
  EXPECT_FALSE(ref);
}

TEST_F(HarpoonTest, CrazyTimeFiresBigHarpoonsAtTargetedFish) {
  GameVar.PUNCH_AVAIL = true;
  GameVar.TARGETING = true;
  GameVar.AUTO_ENERGY_FULL_TIME = true;
  touch().punch();
  GameObject* h = scene().Find("jaksal_1(Clone)");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->transform().localScale, (Vec3{2, 2, 1}));
}

}  // namespace
}  // namespace tolm::test
