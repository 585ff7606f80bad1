// SDL events reaching the game: one pointer from mouse or fingers in pixels from the lower-left,
// keys, and the focus, pause and quit notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/app/SdlEvents.h"
#include "platform/core/Scene.h"

namespace tolm {
namespace {

// Writes each notification as one word, so a test can compare the whole sequence. It holds a
// reference, so the log must outlive the component.
struct AppHooks : Component {
  explicit AppHooks(std::vector<std::string>& log) : log(log) {}
  void OnApplicationFocus(bool f) override { log.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { log.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { log.push_back("quit"); }
  std::vector<std::string>& log;
};

// A window of 320 x 480 points drawn at 640 x 960 pixels (a high-DPI screen).
constexpr WindowMetrics kHiDpi{320, 480, 640, 960};

// Motion and button events lie in different members of SDL's union, so the fields to fill depend
// on the type. The default which of 0 stands for a real mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// x and y are fractions of the window from its upper-left corner, as SDL reports fingers, not
// points as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// repeat marks the further key-down events that arrive while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class SdlEventInput : public ::testing::Test {
 protected:
  SdlEventInput() : events(p.scene()) {
    GameObject& o = p.scene().CreateObject("hooks");
    o.AddComponent<AppHooks>(log);
    p.scene().Commit(o);
    p.Frames(1);  // the object joins the scene
  }
  Input& input() { return p.scene().input(); }
  // The order matters: log is destroyed after the scene whose component refers to it, and events
  // is built from the scene of p.
  std::vector<std::string> log;
  HeadlessPlatform p;
  EventTranslator events;
};

TEST_F(SdlEventInput, MouseIsThePointerInPixelsFromTheLowerLeft) {
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), kHiDpi);
  EXPECT_TRUE(input().pointerWentDown());
  // The scale is 640 / 320 = 2 and y is turned over: x = 100 * 2 = 200, y = 960 - 50 * 2 = 860.
  EXPECT_EQ(input().pointerPosition(), (Vec2{200, 860}));
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
  // Ends the frame of the press, so the motion is tested in a frame of its own.
  p.Frames(1);
  events.Handle(Mouse(SDL_MOUSEMOTION, 160, 240), kHiDpi);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input().pointerPosition(), (Vec2{320, 480}));
  events.Handle(Mouse(SDL_MOUSEBUTTONUP, 320, 480), kHiDpi);
  EXPECT_TRUE(input().pointerWentUp());
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
  // The lower-right corner of the window: y = 960 - 480 * 2 = 0.
  EXPECT_EQ(input().pointerPosition(), (Vec2{640, 0}));
}

TEST_F(SdlEventInput, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  events.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), kHiDpi);
  // Fractions scale straight to pixels: x = 0.25 * 640 = 160, y = (1 - 0.75) * 960 = 240.
  EXPECT_EQ(input().pointerPosition(), (Vec2{160, 240}));
  // Finger 7 owns the pointer until it lifts, so finger 8 may neither move it nor, further down,
  // release it.
  events.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f), kHiDpi);
  events.Handle(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.1f), kHiDpi);
  // SDL can send a mouse event for a touch as well; taking both would report one touch twice.
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), kHiDpi);  // synthesized
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), kHiDpi);  // a mouse while a finger is down
  EXPECT_EQ(input().pointerPosition(), (Vec2{160, 240}));
  events.Handle(Finger(SDL_FINGERUP, 8, 0.8f, 0.1f), kHiDpi);
  EXPECT_TRUE(input().pointerHeld());
  // The release brings its own position, so the pointer ends at (320, 480) and not where the
  // finger went down.
  events.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), kHiDpi);
  EXPECT_FALSE(input().pointerHeld());
  EXPECT_EQ(input().pointerPosition(), (Vec2{320, 480}));
}

// EndsAPressOfThisFrame is asked about an event before Handle gets it. It must be true only for
// the pointer's own release, and only in the frame that handled the press.
TEST_F(SdlEventInput, TheReleaseOfAPressOfTheSameFrameWaitsForTheNextFrame) {
  struct Case {
    const char* name;
    SDL_Event down, up, other_up;
  };
  // other_up is a release that does not belong to the pointer: another finger in the first case,
  // the mouse id of touches in the second.
  const Case cases[] = {
      {"finger", Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), Finger(SDL_FINGERUP, 3, 0.5f, 0.5f),
       Finger(SDL_FINGERUP, 4, 0.5f, 0.5f)},
      {"mouse", Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10),
       Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(events.EndsAPressOfThisFrame(c.up)) << "nothing is pressed";
    events.Handle(c.down, kHiDpi);
    EXPECT_TRUE(events.EndsAPressOfThisFrame(c.up));
    EXPECT_FALSE(events.EndsAPressOfThisFrame(c.other_up)) << "not the pointer's release";
    EXPECT_FALSE(events.EndsAPressOfThisFrame(Mouse(SDL_MOUSEMOTION, 1, 1)));
    p.Frames(1);
    EXPECT_FALSE(events.EndsAPressOfThisFrame(c.up)) << "the press was seen in its own frame";
    events.Handle(c.up, kHiDpi);
    EXPECT_FALSE(input().pointerHeld());
    // Ends the frame of the release, so the next case starts with nothing pressed.
    p.Frames(1);
  }
}

TEST_F(SdlEventInput, KeysBackAndFullscreen) {
  events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), kHiDpi);
  EXPECT_TRUE(input().keyWentDown(Key::Back));
  // A new frame clears the "went down" state, so the check after the repeat would be true only if
  // the repeat counted as a press.
  p.Frames(1);
  events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true), kHiDpi);  // held: no second press
  EXPECT_FALSE(input().keyWentDown(Key::Back));
  events.Handle(KeyEvent(SDL_KEYUP, SDLK_ESCAPE), kHiDpi);
  EXPECT_FALSE(input().keyHeld(Key::Back));
  // Escape was released above, so this other key for Back can count as a new press.
  events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), kHiDpi);  // Android's back button
  EXPECT_TRUE(input().keyWentDown(Key::Back));
  // Requests to the window come back as the return value; space returns None and shows up in Input
  // instead.
  EXPECT_EQ(events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F11), kHiDpi), WindowAction::ToggleFullscreen);
  EXPECT_EQ(events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_SPACE), kHiDpi), WindowAction::None);
  EXPECT_TRUE(input().keyWentDown(Key::Fire));
}

TEST_F(SdlEventInput, FocusPauseAndQuitReachTheComponents) {
  // Held down first, so that losing the focus has a press to release.
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), kHiDpi);
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), kHiDpi);
  EXPECT_FALSE(input().pointerHeld());  // released: no press stays stuck
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), kHiDpi);
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), kHiDpi);  // no change, no second call
  events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED), kHiDpi);
  EXPECT_TRUE(events.paused());
  events.Handle(Window(SDL_WINDOWEVENT_RESTORED), kHiDpi);
  // The mobile background and foreground events must give the same notifications as minimizing and
  // restoring the window.
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  events.Handle(background, kHiDpi);
  background.type = SDL_APP_DIDENTERFOREGROUND;
  events.Handle(background, kHiDpi);
  // Seven events after the mouse press give six entries, because the repeated focus gain adds
  // none.
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "focus", "pause", "resume", "pause", "resume"}));
  EXPECT_EQ(events.Handle(Window(SDL_WINDOWEVENT_CLOSE), kHiDpi), WindowAction::Quit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(events.Handle(quit, kHiDpi), WindowAction::Quit);
}

TEST_F(SdlEventInput, ADegenerateWindowMapsToTheOrigin) {
  // Scaling by a window of size zero would divide by zero; the pointer must land on (0, 0)
  // instead.
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), WindowMetrics{0, 0, 0, 0});
  EXPECT_EQ(input().pointerPosition(), (Vec2{0, 0}));
  // Nothing is expected of the position here: the call only has to return for a window of one
  // pixel.
  events.Handle(Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f), WindowMetrics{1, 1, 1, 1});
}

}  // namespace
}  // namespace tolm
