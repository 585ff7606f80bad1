// The timing rules of invocations and routines that every game timer relies on.
#include <gtest/gtest.h>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"

namespace tolm {
namespace {

// Runs invocations and routines on a headless platform with a fixed frame time, then checks how
// often and on which frame they fire. Fixture builds one committed object with a Probe; a test
// schedules a callback or starts a routine on it, steps the platform with Frames or Seconds, and
// reads a local counter or log that the callback changed through a reference. Invocations catch up
// on every due time inside a long frame, while a routine resumes once for its wait. Hiding the
// object stops routines but not invocations.
struct Probe : Component {};

struct Fixture {
  explicit Fixture(float dt = 1.0f / 60.0f) : platform(HeadlessOptions{.seed = 1, .frame_time = dt}) {
    object = &platform.scene().CreateObject("probe");
    probe = &object->AddComponent<Probe>();
    platform.scene().Commit(*object);
  }
  HeadlessPlatform platform;
  GameObject* object;
  Probe* probe;
};

struct RepeatCase {
  float frame_time, delay, period, seconds;
  // Due times start at delay and go up by period, and one landing on the end still counts: 0.1,
  // 0.15 ... 1.0 gives 19, and 0, 0.2 ... 1.0 gives 6 from just two frames of 0.5.
  int expected_calls;
};

class RepeatingInvocation : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatingInvocation, RunsOncePerElapsedPeriod) {
  const RepeatCase& c = GetParam();
  Fixture f(c.frame_time);
  int calls = 0;
  f.probe->InvokeRepeating("tick", [&] { ++calls; }, c.delay, c.period);
  f.platform.Seconds(c.seconds);
  EXPECT_EQ(calls, c.expected_calls);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, RepeatingInvocation,
    ::testing::Values(RepeatCase{1.0f / 60, 0.01f, 0.01f, 1.0f, 100},   // shorter than a frame
                      RepeatCase{1.0f / 30, 0.01f, 0.01f, 1.0f, 100},   // same seconds at 30 fps
                      RepeatCase{1.0f / 60, 1.0f, 1.0f, 10.0f, 10},     // production tick
                      RepeatCase{1.0f / 60, 0.1f, 0.05f, 1.0f, 19},     // first delay, then period
                      RepeatCase{0.5f, 0.0f, 0.2f, 1.0f, 6}));          // several in one long frame

TEST(Invocation, FirstDelayIsHonouredToTheFrame) {
  Fixture f(0.1f);
  int calls = 0;
  f.probe->Invoke("once", [&] { ++calls; }, 0.5f);
  f.platform.Frames(4);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(f.probe->IsInvoking("once"));
  f.platform.Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(f.probe->IsInvoking("once"));
  f.platform.Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST(Invocation, CancelByNameFromInsideItsOwnTick) {
  Fixture f(1.0f / 60);
  int calls = 0;
  f.probe->InvokeRepeating("tick", [&] {
    if (++calls == 3) f.probe->CancelInvoke("tick");
  }, 0.01f, 0.01f);
  f.platform.Seconds(1.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(f.probe->IsInvoking("tick"));
}

TEST(Invocation, GoesOnWhileHiddenAndEndsWithTheOwner) {
  Fixture f(0.1f);
  int calls = 0;
  f.probe->InvokeRepeating("tick", [&] { ++calls; }, 0.1f, 0.1f);
  f.object->SetActive(false);
  f.platform.Frames(5);
  EXPECT_EQ(calls, 5);
  f.platform.scene().Destroy(f.object);
  f.platform.Frames(5);
  EXPECT_EQ(calls, 5);
}

TEST(Invocation, OneAddedDuringAStepRunsInALaterStep) {
  Fixture f(0.1f);
  int inner = 0;
  f.probe->Invoke("outer", [&] {
    f.probe->InvokeRepeating("inner", [&] { ++inner; }, 0.0f, 0.01f);
  }, 0.1f);
  f.platform.Frames(1);
  EXPECT_EQ(inner, 0);
  EXPECT_TRUE(f.probe->IsInvoking("inner"));
  f.platform.Frames(1);
  EXPECT_EQ(inner, 11);  // due at 0.1 ... 0.2
}

TEST(Invocation, StopsUnderTimeScaleZero) {
  Fixture f(0.1f);
  int calls = 0;
  f.probe->InvokeRepeating("tick", [&] { ++calls; }, 0.1f, 0.1f);
  f.platform.scene().clock().SetTimeScale(0);
  f.platform.Frames(20);
  EXPECT_EQ(calls, 0);
  f.platform.scene().clock().SetTimeScale(1);
  // Only these two frames count: the twenty frozen ones added no game time, so no backlog of ticks
  // is run.
  f.platform.Frames(2);
  EXPECT_EQ(calls, 2);
}

// The counter is held by reference across the wait, so it must outlive the routine; seconds is
// copied into the coroutine.
Routine WaitThenCount(float seconds, int& counter) {
  co_await wait_seconds(seconds);
  ++counter;
}

struct WaitCase {
  float frame_time;
  // The wait is 0.5 s: with frames of 0.3 s the first falls short and the second, at 0.6, resumes,
  // while a frame of 2 s resumes at once, hence 0.
  int frames_before;  // frames that must pass without a resume
};

class RoutineWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWait, ResumesOnTheFirstFrameAfterTheWait) {
  Fixture f(GetParam().frame_time);
  int resumed = 0;
  f.probe->StartCoroutine(WaitThenCount(0.5f, resumed));
  f.platform.Frames(GetParam().frames_before);
  EXPECT_EQ(resumed, 0);
  f.platform.Frames(1);
  EXPECT_EQ(resumed, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, RoutineWait,
                         ::testing::Values(WaitCase{0.1f, 4}, WaitCase{0.3f, 1},
                                           WaitCase{1.0f / 60, 29}, WaitCase{2.0f, 0}));

TEST(Routine, NeverResumesUnderTimeScaleZero) {
  Fixture f(0.1f);
  int resumed = 0;
  f.platform.scene().clock().SetTimeScale(0);
  f.probe->StartCoroutine(WaitThenCount(0.5f, resumed));
  f.platform.Frames(100);
  EXPECT_EQ(resumed, 0);
}

TEST(Routine, HidingItsObjectStopsIt) {
  Fixture f(0.1f);
  int resumed = 0;
  f.probe->StartCoroutine(WaitThenCount(1.0f, resumed));
  f.platform.Frames(5);
  f.object->SetActive(false);
  f.platform.Frames(10);
  f.object->SetActive(true);
  f.platform.Frames(10);
  EXPECT_EQ(resumed, 0);
  // Showing the object again does not revive the routine: hiding it half-way through the 1 s wait
  // dropped it rather than paused it.
  EXPECT_EQ(f.platform.scene().scheduler().routineCount(), 0u);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await wait_seconds(0.2f);
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  co_await Child(log);
  log.push_back("parent after child");
  co_await next_frame();
  log.push_back("parent next frame");
}

TEST(Routine, AwaitingAnotherRoutineWaitsForItsEnd) {
  Fixture f(0.1f);
  std::vector<std::string> log;
  RoutineId id = f.probe->StartCoroutine(Parent(log));
  // StartCoroutine runs the body up to its first real wait before returning, straight into the
  // child, so both lines are logged before a frame passes.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  f.platform.Frames(1);
  EXPECT_EQ(log.size(), 2u);
  f.platform.Frames(1);
  // The child ends on the second frame and the parent goes on in that same frame, until next_frame
  // holds it for the third.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                           "parent after child"}));
  EXPECT_TRUE(f.platform.scene().scheduler().IsRunning(id));
  f.platform.Frames(1);
  EXPECT_EQ(log.back(), "parent next frame");
  EXPECT_FALSE(f.platform.scene().scheduler().IsRunning(id));
}

TEST(Routine, StoppedFromInsideItselfEndsAtItsNextWait) {
  Fixture f(0.1f);
  int after = 0;
  // The captures live in the lambda object, not in the coroutine, so the lambda needs a named
  // variable that outlasts the run.
  auto self_hiding = [&]() -> Routine {
    co_await wait_seconds(0.1f);
    f.object->SetActive(false);  // hides its own object while running
    co_await next_frame();
    ++after;
  };
  f.probe->StartCoroutine(self_hiding());
  f.platform.Frames(5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(f.platform.scene().scheduler().routineCount(), 0u);
}

}  // namespace
}  // namespace tolm
