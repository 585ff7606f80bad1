// The dive controller: starting a dive, the descent, Next with its refusals, going up, darkness,
// the camera, and presses that come twice.
#include "WorldFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "play/TouchManager.h"

namespace tolm::test {
namespace {

class DiveTest : public WorldTest {
 protected:
  TouchManager& touch() { return *scene().FindComponentWithTag<TouchManager>("touch_manager"); }
  // Seconds from now until the dive controller reaches `phase`, frame by frame.
  float SecondsUntil(BGManager::Phase phase) {
    int frames = 0;
    // Gives up after 3600 frames, one minute of game time, so a phase that never comes yields 60
    // instead of a hang.
    while (bg().phase() != phase && frames < 60 * 60) {
      game.Frames(1);
      ++frames;
    }
    return frames / 60.0f;
  }
  // A refused Next leaves the phase at AtStep, so the wait passes at once without any travel;
  // target_deep_level tells the two cases apart.
  void NextAndArrive() {
    bg().SetNextPos();
    WaitFor(BGManager::Phase::AtStep, 10);
  }
};

TEST_F(DiveTest, DescentCountsTheMetresTickByTick) {
  // Step 1: 20 ticks of 0.02 s after a first delay of 0.1 s, one metre each.
  std::vector<std::string> shown;
  bg().SetBestDeepPos();
  while (bg().phase() != BGManager::Phase::AtStep && shown.size() < 1000) {
    game.Frames(1);
    std::string t = game.TextOf("HUD/depth_txt");
    // Keeps a text only when it differs from the last one kept, because a metre can stay on the
    // gauge for several frames; the starting 0 m is left out.
    if (t != "depth 0m" && (shown.empty() || shown.back() != t)) shown.push_back(t);
  }
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown.front(), "depth 1m");
  EXPECT_EQ(shown.back(), "depth 20m");
  // The 2/60 stands for the two frames the fixture runs before the dive: 0.033 + 0.1 + 0.4 = 0.533
  // s. The tolerance is a little more than one frame of 0.0167 s.
  EXPECT_NEAR(scene().clock().time(), 2.0f / 60 + 0.1f + 20 * 0.02f, 0.02f);  // arrives on the 21st

  // Next: 20 ticks of 0.05 s, going on from 20 m.
  GameVar.current_kill_fish_num = 10;
  bg().SetNextPos();
  float travel = SecondsUntil(BGManager::Phase::AtStep);
  EXPECT_NEAR(travel, 0.1f + 20 * 0.05f, 0.02f);
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 40m");
  EXPECT_EQ(bg().current_meter, 40u);
}

TEST_F(DiveTest, TheRopeMustReachTheNextStep) {
  // A 100 m rope: Next from step 4 to 5 is allowed, from 5 it is refused and nothing moves.
  ASSERT_EQ(GameVar.get_line(), 100u);
  GameVar.deep_level = 10;  // above the best depth no goal is asked
  DiveTo(4);
  NextAndArrive();
  EXPECT_EQ(GameVar.target_deep_level, 5u);
  // Steps are 20 m apart, so step 6 lies at 120 m, out of reach of the 100 m rope, while step 5 at
  // 100 m was just allowed.
  bg().SetNextPos();
  game.Frames(2);
  EXPECT_EQ(bg().phase(), BGManager::Phase::AtStep);
  EXPECT_EQ(GameVar.target_deep_level, 5u);
  EXPECT_EQ(Message(), "This is the limit of the rope. Please lengthen the rope");
  // One more rope level reaches step 6.
  GameVar.line_level = 2;
  NextAndArrive();
  EXPECT_EQ(GameVar.target_deep_level, 6u);
}

TEST_F(DiveTest, NextAtTheBestDepthWithoutTheGoalStaysButEndsCrazyTime) {
  DiveTo(1);
  GameVar.AUTO_ENERGY_FULL_TIME = true;
  GameVar.current_kill_fish_num = 9;
  bg().SetNextPos();
  game.Frames(2);
  // The refusal comes after this flag is cleared: with 9 of 10 catches the press moves nothing,
  // yet the crazy time is over.
  EXPECT_FALSE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_EQ(GameVar.target_deep_level, 1u);
  EXPECT_EQ(GameVar.deep_level, 1u);
  EXPECT_EQ(Message(), "You have to catch at least 10 sea slater(1Lv)");
  // With the goal, Next unlocks the next step and starts its count from zero.
  GameVar.current_kill_fish_num = 10;
  // This time the press succeeds at the best step, so deep_level goes from 1 to 2 and the 10
  // catches are used up.
  NextAndArrive();
  EXPECT_EQ(GameVar.deep_level, 2u);
  EXPECT_EQ(GameVar.current_kill_fish_num, 0);
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Goal: Catch 10");
}

TEST_F(DiveTest, NextAboveTheBestDepthKeepsTheCatchesOfTheBestStep) {
  GameVar.deep_level = 3;
  GameVar.current_kill_fish_num = 4;
  // DiveTo only ever raises deep_level, so it stays 3 here; step 1 counts as cleared and the 4
  // catches belong to step 3.
  DiveTo(1);
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Clear");
  NextAndArrive();
  EXPECT_EQ(GameVar.target_deep_level, 2u);
  EXPECT_EQ(GameVar.deep_level, 3u);
  EXPECT_EQ(GameVar.current_kill_fish_num, 4);
}

TEST_F(DiveTest, NextAtTheBossStepAfterTheKillOpensTheEnding) {
  GameVar.KILL_BOSS = true;
  DiveTo(232);
  bg().SetNextPos();
  game.Frames(2);
  ASSERT_NE(bg().EndingPop, nullptr);
  EXPECT_TRUE(bg().EndingPop->activeSelf());
  // Both values stay at 232: after the boss kill Next leads to the ending and unlocks no step 233.
  EXPECT_EQ(GameVar.target_deep_level, 232u);
  EXPECT_EQ(GameVar.deep_level, 232u);
  EXPECT_EQ(bg().phase(), BGManager::Phase::AtStep);
}

TEST_F(DiveTest, AscentDelaysAndSpeedsByDepth) {
  // The steps sit on both sides of each threshold: 4 and 5, where the delay goes from 0 to 2 s,
  // and 99 and 100, where it goes from 2 to 5 s.
  struct {
    uint64_t step;
    float delay, speed;
  } cases[] = {{1, 0, 800},   {4, 0, 800},    {5, 2, 2000},
               {99, 2, 2000}, {100, 5, 4000}, {200, 5, 4000}};
  for (auto& c : cases) {
    DiveTo(c.step);
    bg().GoUpSea("button");
    EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth --m") << c.step;
    EXPECT_EQ(bg().up, c.delay == 0) << c.step;
    if (c.delay > 0) {
      // Probes just before and just after the delay ends: for 2 s, at 1.9 s the ascent must still
      // wait and at 2.1 s it must run.
      game.Seconds(c.delay - 0.1f);
      EXPECT_FALSE(bg().up) << c.step;
      // Either kind of falling object is enough; the check fails only when there is no hacho
      // object and no line_down(Clone).
      EXPECT_FALSE(scene().FindGameObjectsWithTag("hacho").empty() &&
                   scene().Find("line_down(Clone)") == nullptr)
          << "objects fall past during the delay, step " << c.step;
      game.Seconds(0.2f);
      EXPECT_TRUE(bg().up) << c.step;
    }
    EXPECT_EQ(bg().up_speed, c.speed) << c.step;
    // The next case dives from the surface, so this ascent has to finish first.
    WaitFor(BGManager::Phase::Surface, 10);
    EXPECT_EQ(GameVar.target_deep_level, 0u);
    EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth 0m");
    // Compared exactly: the ascent has to end on level_surface itself, without overshooting by
    // part of a frame's travel.
    EXPECT_EQ(bg().sea_t->localPosition.y, bg().level_surface);
    EXPECT_EQ(scene().Find("next(Clone)"), nullptr) << "the travel sound ends at the surface";
  }
}

TEST_F(DiveTest, TheBackdropDarkensOnlyPast1800MetresAndOncePerDive) {
  auto alpha = [&] { return bg().mount_img_1->color.a; };
  DiveTo(90);  // exactly 1800 m
  EXPECT_FALSE(bg().BG_DARK_ING);
  EXPECT_EQ(alpha(), 77);
  GoUpAndSurface();

  DiveTo(91);
  // Step 91 is 91 x 20 = 1820 m, the first one past the limit. The fade has begun by the arrival
  // and gets 1.5 s to reach 200.
  EXPECT_TRUE(bg().BG_DARK_ING);
  game.Seconds(1.5f);
  EXPECT_EQ(alpha(), 200);
  EXPECT_EQ(bg().mount_img_2->color.a, 200);
  GameVar.current_kill_fish_num = 0;
  GameVar.deep_level = 100;
  NextAndArrive();
  EXPECT_EQ(alpha(), 200);
  EXPECT_EQ(bg().dark_byte, 200);

  // Going up right after passing 1800 m: the darkening stops and the backdrop is reset.
  bg().GoUpSea("button");
  // Checked with no frame in between: the reset happens inside GoUpSea, not at the end of the
  // ascent.
  EXPECT_EQ(alpha(), 77);
  // The ascent is already running, so the second GoUpSea in here changes nothing and the call
  // serves to wait for the surface.
  GoUpAndSurface();
  // Brought back from 100 so that SetBestDeepPos dives to 91 again.
  GameVar.deep_level = 91;
  bg().SetBestDeepPos();
  WaitFor(BGManager::Phase::AtStep, 30);
  // Pressed at the arrival, while the fade still runs. If the fade were not stopped, it would
  // carry the alpha from 77 up to 200 during the next 1.5 s.
  bg().GoUpSea("button");
  game.Seconds(1.5f);
  EXPECT_EQ(alpha(), 77);
  EXPECT_FALSE(bg().BG_DARK_ING);
}

TEST_F(DiveTest, NoCameraShakeFrom226AndTheZoomAfterArrival) {
  DiveTo(225);
  EXPECT_TRUE(bg().cam_hit->IsPlaying());
  game.Seconds(1);
  EXPECT_FALSE(GameVar.ZOOM);
  GoUpAndSurface();

  DiveTo(226);
  EXPECT_FALSE(bg().cam_hit->IsPlaying());
  // The shake is refused inside CamHit too, so a direct call from 226 on does not start it either.
  bg().CamHit();
  EXPECT_FALSE(bg().cam_hit->IsPlaying());
  // The zoom comes on with a delay after the arrival, so it is looked for 0.6 s later.
  game.Seconds(0.6f);
  EXPECT_TRUE(GameVar.ZOOM);
  bg().GoUpSea("button");
  EXPECT_FALSE(GameVar.ZOOM);
}

TEST_F(DiveTest, GoingUpRightAfterArrivingDeepDoesNotZoomInLate) {
  DiveTo(230);
  bg().GoUpSea("button");
  // Longer than the 0.6 s after which the zoom is seen on in the test above, so a zoom still
  // pending from the arrival would show here.
  game.Seconds(1);
  EXPECT_FALSE(GameVar.ZOOM);
}

TEST_F(DiveTest, ButtonsPressedTwiceInOneFrameActOnce) {
  GameVar.deep_level = 10;
  DiveTo(3);
  bg().SetNextPos();
  bg().SetNextPos();
  WaitFor(BGManager::Phase::AtStep, 10);
  // One step from 3; a second press that counted would have led to 5.
  EXPECT_EQ(GameVar.target_deep_level, 4u);

  bg().GoUpSea("button");
  bg().GoUpSea("auto");
  game.Frames(1);
  // Each ascent that starts brings its own looping sound object, so a second loop would mean that
  // the second GoUpSea also acted.
  int loops = 0;
  scene().ForEachObject([&](GameObject& o) {
    auto* sound = o.GetComponent<AudioSource>();
    loops += o.name() == "next(Clone)" && sound && sound->loop();
  });
  EXPECT_EQ(loops, 1);
  WaitFor(BGManager::Phase::Surface, 10);

  bg().SetBestDeepPos();
  bg().SetBestDeepPos();
  // A different dive button must not redirect a descent that has begun: the target stays at 10,
  // not 2.
  bg().SetSelectDeepPos(2);
  EXPECT_EQ(GameVar.target_deep_level, 10u);
  WaitFor(BGManager::Phase::AtStep, 10);
}

TEST_F(DiveTest, TheDiveButtonDoesNothingWhileAScreenIsOpen) {
  GameObject* upgrade = game.Object("Screens/UpgradePop");
  ASSERT_NE(upgrade, nullptr);
  upgrade->SetActive(true);
  bg().SetBestDeepPos();
  game.Frames(2);
  EXPECT_EQ(bg().phase(), BGManager::Phase::Surface);
  EXPECT_EQ(GameVar.target_deep_level, 0u);
  upgrade->SetActive(false);
  bg().SetBestDeepPos();
  // No frame runs after the press, so the phase has to change inside the call itself.
  EXPECT_EQ(bg().phase(), BGManager::Phase::Descending);
}

TEST_F(DiveTest, ArrivalShowsTheStepAndRaisesTheFloatEvent) {
  int raised = 0;
  bg().aJJiStartEvent.Subscribe([&] { ++raised; });
  GameVar.deep_level = 2;
  bg().SetBestDeepPos();
  // The press hides the button and turns shooting off at once, before any frame runs.
  EXPECT_FALSE(bg().down_btn->activeSelf());
  EXPECT_FALSE(GameVar.PUNCH_AVAIL);
  WaitFor(BGManager::Phase::AtStep, 10);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(GameVar.PUNCH_AVAIL);
  EXPECT_FALSE(GameVar.UP_ING);
  EXPECT_TRUE(bg().up_btn->activeSelf());
  EXPECT_TRUE(bg().next_btn->activeSelf());
  EXPECT_EQ(game.TextOf("HUD/target_txt"), "Target: sea slater(2Lv)");
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "Goal: Catch 10");
  EXPECT_EQ(GameVar.sheep_pos.z, -800);
  EXPECT_TRUE(GameVar.charac_up_pos) << "the diver lifts below step 1";
  GoUpAndSurface();
  EXPECT_TRUE(bg().down_btn->activeSelf());
  EXPECT_TRUE(bg().down_step_by_step_btn->activeSelf()) << "deep_level is above 1";
  EXPECT_FALSE(GameVar.charac_up_pos);
  // Still true at the surface; it is the arrival at a step, checked above, that leaves it false.
  EXPECT_TRUE(GameVar.UP_ING);
}

TEST_F(DiveTest, GoingUpEndsTheFeversAndPausesAutoShootingUntilTheNextArrival) {
  GameVar.bosuk = 10;
  DiveTo(1);
  touch().item_4(false);
  ASSERT_TRUE(GameVar.AUTO_TOUCH_TIME_1M);
  game.Seconds(3);
  // Taken just before the ascent: the same value is expected at the surface, so the time spent
  // going up must not use up the boost.
  int32_t left = touch().get_time_4();
  GameVar.GOLD_FEVER_TIME = true;
  GameVar.AUTO_ENERGY_FULL_TIME = true;
  bg().GoUpSea("button");
  EXPECT_FALSE(GameVar.AUTO_TOUCH_TIME_1M);
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
  EXPECT_FALSE(GameVar.AUTO_ENERGY_FULL_TIME);
  EXPECT_FALSE(GameVar.PUNCH_AVAIL);
  EXPECT_FALSE(GameVar.TARGETING);
  WaitFor(BGManager::Phase::Surface, 10);
  EXPECT_EQ(touch().get_time_4(), left);
  int32_t gems = GameVar.bosuk;
  bg().SetBestDeepPos();
  WaitFor(BGManager::Phase::AtStep, 10);
  EXPECT_TRUE(GameVar.AUTO_TOUCH_TIME_1M) << "resumed for free";
  EXPECT_EQ(GameVar.bosuk, gems);
}

}  // namespace
}  // namespace tolm::test
