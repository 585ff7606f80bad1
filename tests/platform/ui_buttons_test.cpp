// The press-down button (acts on touch-down, nothing in front) and the click button (acts on
// release, cancelled by a drag).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Buttondownclick.h"
#include "platform/ui/ClickButton.h"
#include "platform/ui/PressFeedback.h"
#include "support/LogCapture.h"

namespace tolm {
namespace {

// The HUD manager stand-in: records each call of its operation and the text it came with.
struct Receiver : Component {
  std::vector<std::string> calls;
  void Awake() override {
    // The argument is written into the record, so a call with an empty text, "hadan_button()", can
    // be told from "Pause", which takes no argument and is recorded by name alone.
    AnswerText("hadan_button",
               [this](const std::string& key) { calls.push_back("hadan_button(" + key + ")"); });
    Answer("Pause", [this] { calls.push_back("Pause"); });
  }
};

// A UI camera over the design area: screen pixels are UI units.
struct Hud {
  // The platform has to come first: the references below it point into the scene it owns and are
  // set in the order they stand.
  HeadlessPlatform platform;
  Scene& scene = platform.scene();
  Input& input = scene.input();
  GameObject& manager = scene.CreateObject("ui_manager");
  Receiver& receiver = manager.AddComponent<Receiver>();

  Hud() {
    GameObject& cam = scene.CreateObject("ui_camera");
    cam.SetLayer(Layer::UI);
    cam.AddComponent<Camera>().layer = Layer::UI;
    scene.Commit(cam);
    // A second camera without the UI layer, so that objects in the world can be pressed as well
    // and tests can set them against the UI.
    GameObject& world_cam = scene.CreateObject("world_camera");
    world_cam.AddComponent<Camera>();
    scene.Commit(world_cam);
    scene.Commit(manager);
  }

  // Returns the object before it is committed, so that the caller can still add colliders or
  // buttons; each caller commits it when it is complete.
  GameObject& Sprited(std::string name, Vec3 at, Vec2 size, Layer layer = Layer::UI) {
    GameObject& o = scene.CreateObject(std::move(name));
    o.SetLayer(layer);
    o.transform().localPosition = at;
    o.AddComponent<Sprite>("button_bg").size = size;
    return o;
  }

  Buttondownclick& Button(Vec3 at = {100, 100, 0}, std::string parameter = "",
                          Layer layer = Layer::UI) {
    GameObject& o = Sprited("tab", at, {80, 40}, layer);
    auto& b = o.AddComponent<Buttondownclick>();
    // Target, message and parameter are set before the commit, so the button is complete by the
    // time its first frame runs.
    b.targetObject = &manager;
    b.messageName = "hadan_button";
    b.SendParameter = std::move(parameter);
    scene.Commit(o);
    platform.Frames(1);  // Start: camera, sprite, hit box
    return b;
  }

  // Runs one frame after the event, so whatever a press causes has happened when this returns. Up
  // does the same, so a Tap takes two frames.
  void Down(Vec2 at) {
    input.PointerDown(at);
    platform.Frames(1);
  }
  void Up(Vec2 at) {
    input.PointerUp(at);
    platform.Frames(1);
  }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }
  std::vector<std::string>& calls() { return receiver.calls; }
};

using Calls = std::vector<std::string>;

TEST(Buttondownclick, ActsOnTouchDownOnceAndNeverOnLiftOrHold) {
  Hud h;
  h.Button();
  // The button is 80 x 40 around (100, 100), so it covers x from 60 to 140 and y from 80 to 120.
  // This point is inside; x = 200 further down is outside.
  h.Down({110, 95});
  EXPECT_EQ(h.calls(), Calls{"hadan_button()"});  // in the touch-down frame itself
  h.platform.Seconds(1);                          // held
  h.input.PointerMove({120, 100});
  // Neither a second of holding nor a move within the button repeats the call, and the lift adds
  // none.
  h.platform.Frames(5);
  h.Up({120, 100});
  EXPECT_EQ(h.calls().size(), 1u);
  h.Tap({100, 100});
  EXPECT_EQ(h.calls().size(), 2u);
  h.Tap({200, 100});  // beside it
  // The finger goes down beside the button and is then moved onto it without being lifted. The
  // count stays at 2 because only the place of the touch-down decides.
  h.input.PointerDown({200, 100});
  h.platform.Frames(1);
  h.input.PointerMove({100, 100});  // sliding onto it is not a touch-down on it
  h.platform.Frames(3);
  EXPECT_EQ(h.calls().size(), 2u);
}

TEST(Buttondownclick, PassesItsParameterOnlyWhenItHasOne) {
  const struct {
    const char* parameter;
    const char* message;
    const char* call;
  } cases[] = {{"", "hadan_button", "hadan_button()"},
               {"store", "hadan_button", "hadan_button(store)"},
               {"", "Pause", "Pause"}};  // an operation that takes no argument
  for (auto& c : cases) {
    // A fresh scene for each case, so the recorded calls start empty.
    Hud h;
    Buttondownclick& b = h.Button({100, 100, 0}, c.parameter);
    // Changed after the button has started and still obeyed, so the name is looked up at the press
    // and not kept from the start.
    b.messageName = c.message;
    h.Tap({100, 100});
    EXPECT_EQ(h.calls(), Calls{c.call}) << "parameter '" << c.parameter << "'";
  }
}

TEST(Buttondownclick, RaisesUpThenPressedAndNothingElse) {
  Hud h;
  test::LogCapture log;
  Buttondownclick& b = h.Button();
  // Having no target at all is allowed: the events are raised, nothing is called and nothing is
  // logged. This differs from a target that lacks the operation, which is an error.
  b.targetObject = nullptr;
  std::vector<std::string> events;
  b.ButtonUpEvent.Subscribe(
      [&](Buttondownclick& who) { events.push_back(&who == &b ? "up" : "?"); });
  b.ButtonPressedEvent.Subscribe(
      [&](Buttondownclick& who) { events.push_back(&who == &b ? "pressed" : "?"); });
  b.ButtonDownEvent.Subscribe([&](Buttondownclick&) { events.push_back("down"); });
  b.ButtonAutoFireEvent.Subscribe([&](Buttondownclick&) { events.push_back("autofire"); });
  h.Tap({100, 100});
  // The order is part of the contract: subscribers hear "up" before "pressed". The down and
  // autofire events are subscribed to only to show that a tap raises neither.
  EXPECT_EQ(events, (std::vector<std::string>{"up", "pressed"}));
  EXPECT_TRUE(h.calls().empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST(Buttondownclick, ATargetWithoutTheOperationIsReported) {
  Hud h;
  test::LogCapture log;
  Buttondownclick& b = h.Button();
  b.messageName = "no_such_operation";
  int pressed = 0;
  b.ButtonPressedEvent.Subscribe([&](Buttondownclick&) { ++pressed; });
  h.Tap({100, 100});
  // The failed call does not hold back the event; subscribers still hear of the press once, and
  // the log names the missing operation once.
  EXPECT_EQ(pressed, 1);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("no_such_operation"), std::string::npos);
}

struct BlockCase {
  const char* name;
  Vec3 other_at;
  Layer other_layer;
  bool other_shown;
  bool acts;
};

class ButtonBlocking : public ::testing::TestWithParam<BlockCase> {};

// Another object's collider under the pointer, in front of the button or not.
TEST_P(ButtonBlocking, ActsOnlyWhenNothingLiesInFront) {
  const BlockCase& c = GetParam();
  Hud h;
  GameObject& other = h.scene.CreateObject("other");
  other.SetLayer(c.other_layer);
  other.transform().localPosition = c.other_at;
  // 300 x 300 around (100, 100) reaches from -50 to 250 and so lies over the tap. Moved to (400,
  // 400) it begins at 250 and misses it.
  other.AddComponent<BoxCollider2D>(Vec2{300, 300});
  // Hidden before the commit, so in the hidden case the collider is never active in the scene.
  other.SetActive(c.other_shown);
  h.scene.Commit(other);
  h.Button();
  h.Tap({100, 100});
  EXPECT_EQ(h.calls().size(), c.acts ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonBlocking,
    ::testing::Values(BlockCase{"popup_in_front", {100, 100, -1}, Layer::UI, true, false},
                      BlockCase{"barely_in_front", {100, 100, -0.005f}, Layer::UI, true, true},
                      BlockCase{"panel_behind", {100, 100, 1}, Layer::UI, true, true},
                      BlockCase{"panel_level", {100, 100, 0}, Layer::UI, true, true},
                      BlockCase{"hidden_popup", {100, 100, -1}, Layer::UI, false, true},
                      BlockCase{"popup_elsewhere", {400, 400, -1}, Layer::UI, true, true},
                      // The world is drawn under the UI, however near its objects are.
                      BlockCase{"world_fish", {100, 100, -900}, Layer::World, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Buttondownclick, AWorldButtonIsCoveredByTheUi) {
  Hud h;
  // By depth alone the button at -500 would be in front of the popup at 100. The popup still
  // covers it, since the layer is compared before the depth.
  h.Button({100, 100, -500}, "", Layer::World);  // a gift box in the water
  GameObject& popup = h.Sprited("popup", {100, 100, 100}, {300, 300});
  popup.AddComponent<BoxCollider2D>(Vec2{300, 300});
  h.scene.Commit(popup);
  h.Tap({100, 100});
  EXPECT_TRUE(h.calls().empty());
  // Hiding the popup is enough to free the button, so what lies in front is worked out at each
  // press.
  popup.SetActive(false);
  h.Tap({100, 100});
  EXPECT_EQ(h.calls().size(), 1u);
}

TEST(Buttondownclick, MakesAHitBoxOfItsSpriteWhenItHasNone) {
  Hud h;
  Buttondownclick& b = h.Button();
  auto boxes = b.gameObject().GetComponents<Collider2D>();
  ASSERT_EQ(boxes.size(), 1u);
  auto* box = dynamic_cast<BoxCollider2D*>(boxes[0]);
  ASSERT_TRUE(box);
  // The hit box takes its size from the sprite, which must therefore be on the object before the
  // button starts.
  EXPECT_EQ(box->size, (Vec2{80, 40}));
  EXPECT_EQ(b.sprite, b.gameObject().GetComponent<Sprite>());
  // Edges of the 80 x 40 sprite centred on (100, 100).
  h.Tap({139, 119});
  // Of the three taps only (139, 119) is inside; 141 is past the right edge at 140 and 121 past
  // the edge at 120, so one call is expected.
  h.Tap({141, 100});
  h.Tap({100, 121});
  EXPECT_EQ(h.calls().size(), 1u);

  // A button that has its own shape keeps it.
  GameObject& round = h.Sprited("round", {400, 400, 0}, {80, 80});
  round.AddComponent<CircleCollider2D>(40.0f);
  round.AddComponent<Buttondownclick>();
  h.scene.Commit(round);
  h.platform.Frames(1);
  // Still one collider, and it is the circle: a box added beside it would make the corners of the
  // sprite react too.
  EXPECT_EQ(round.GetComponents<Collider2D>().size(), 1u);
  EXPECT_TRUE(dynamic_cast<CircleCollider2D*>(round.GetComponent<Collider2D>()));
}

TEST(Buttondownclick, HiddenButtonsDoNothingAndShowingClearsAPress) {
  Hud h;
  Buttondownclick& b = h.Button();
  b.gameObject().SetActive(false);
  h.Tap({100, 100});
  EXPECT_TRUE(h.calls().empty());
  // Set by hand, as if the button had been hidden in the middle of a press. Showing it clears the
  // flag, so no old press is carried over, and the next tap acts normally.
  b.buttonDown = true;
  b.gameObject().SetActive(true);
  EXPECT_FALSE(b.buttonDown);
  h.Tap({100, 100});
  EXPECT_EQ(h.calls().size(), 1u);
}

TEST(Buttondownclick, APressLastsUntilTheNextFrame) {
  Hud h;
  Buttondownclick& b = h.Button();
  bool down_during_press = false;
  // Records the flag from inside the event, which shows that it is set before subscribers are
  // told.
  b.ButtonPressedEvent.Subscribe([&](Buttondownclick& who) { down_during_press = who.buttonDown; });
  h.Down({100, 100});
  EXPECT_TRUE(down_during_press);
  EXPECT_TRUE(b.buttonDown);
  // The finger is still down here. The flag marks the frame of the press and not the holding, so
  // one more frame clears it.
  h.platform.Frames(1);
  EXPECT_FALSE(b.buttonDown);
}

TEST(PressFeedback, TintsWhileHeldAndLeavesTheLogicAlone) {
  Hud h;
  Buttondownclick& b = h.Button();
  Sprite& sprite = *b.gameObject().GetComponent<Sprite>();
  sprite.color = {200, 100, 50, 255};
  h.Down({100, 100});
  EXPECT_EQ(h.calls().size(), 1u);
  // Each colour channel is scaled and rounded to the nearest whole number: 200 gives 149.02 and so
  // 149, 100 gives 74.5 and so 75, 50 gives 37.25 and so 37. Alpha stays at 255.
  EXPECT_EQ(sprite.color, (Color{149, 75, 37, 255}));  // × 190/255
  // The feedback is colour only; scaling the object could also move the edges of what can be
  // pressed.
  EXPECT_EQ(b.gameObject().transform().localScale, (Vec3{1, 1, 1}));
  h.platform.Frames(10);
  EXPECT_EQ(h.calls().size(), 1u);
  h.Up({100, 100});
  EXPECT_EQ(sprite.color, (Color{200, 100, 50, 255}));
  // A colour game code sets while the finger is down stays.
  h.Down({100, 100});
  // The lift restores the old colour only if the sprite still shows the tint. Otherwise it would
  // overwrite a colour that was set during the press.
  sprite.color = Color::Black();
  h.Up({100, 100});
  EXPECT_EQ(sprite.color, Color::Black());
  // With the feedback off the colour never changes.
  b.pressFeedback = false;
  h.Down({100, 100});
  EXPECT_EQ(sprite.color, Color::Black());
  // One call for each of the three touch-downs, the last with the feedback off, so tinting has no
  // part in whether the button acts.
  EXPECT_EQ(h.calls().size(), 3u);
}

// ---- click button ----

struct Clicks {
  Hud h;
  ClickButton* button = nullptr;
  int clicks = 0;
  Clicks() {
    // The row is 200 x 60 around (300, 300), so it covers x from 200 to 400 and y from 270 to 330.
    // The gestures below are measured against this.
    GameObject& o = h.Sprited("row", {300, 300, 0}, {200, 60});
    button = &o.AddComponent<ClickButton>();
    button->targetObject = &h.manager;
    button->messageName = "hadan_button";
    button->SendParameter = "row";
    // Counts the event separately from the message to the manager, so tests can check that one
    // click causes both.
    button->onClick.Subscribe([this](ClickButton&) { ++clicks; });
    h.scene.Commit(o);
    h.platform.Frames(1);
  }
  // Down at `from`, moves through `path`, lifts at the last point.
  void Gesture(Vec2 from, std::vector<Vec2> path) {
    // Each point gets a frame of its own, so the button sees the whole path and not just its end.
    // With an empty path the finger lifts where it went down.
    h.Down(from);
    for (Vec2 p : path) {
      h.input.PointerMove(p);
      h.platform.Frames(1);
    }
    h.Up(path.empty() ? from : path.back());
  }
};

TEST(ClickButton, ActsOnReleaseInside) {
  Clicks c;
  c.h.Down({300, 300});
  EXPECT_EQ(c.clicks, 0);
  EXPECT_TRUE(c.button->pressing());
  // Holding does not count as a click, however many frames it lasts; only the release acts.
  c.h.platform.Frames(20);
  EXPECT_EQ(c.clicks, 0);
  // About 5.4 pixels from where the finger went down, close enough to count as the same place.
  c.h.Up({305, 302});
  EXPECT_EQ(c.clicks, 1);
  EXPECT_EQ(c.h.calls(), Calls{"hadan_button(row)"});
}

TEST(ClickButton, ADragCancelsIt) {
  const struct {
    const char* name;
    Vec2 from;
    std::vector<Vec2> path;
    // The jitter case strays at most about 8.9 pixels, at (296, 308), and still clicks. A move of
    // 20 pixels cancels for good, even though the finger returns to its start before lifting. In
    // the last two cases one end of the gesture is at y = 420, below or above the row but outside
    // its 270 to 330.
    int clicks;
  } cases[] = {
      {"jitter_within_threshold", {300, 300}, {{306, 304}, {296, 308}, {302, 299}}, 1},
      {"drag_away_and_back", {300, 300}, {{320, 300}, {340, 300}, {300, 300}}, 0},
      {"release_outside", {300, 300}, {{300, 300}, {300, 420}}, 0},
      {"down_outside_release_inside", {300, 420}, {{300, 300}}, 0},
  };
  for (auto& k : cases) {
    Clicks c;
    c.Gesture(k.from, k.path);
    EXPECT_EQ(c.clicks, k.clicks) << k.name;
    // Whether it clicked or was cancelled, the press must be over after the lift, or the next
    // gesture would start from a stale one.
    EXPECT_FALSE(c.button->pressing()) << k.name;
  }
}

TEST(ClickButton, SomethingInFrontAtReleaseCancelsIt) {
  Clicks c;
  c.h.Down({300, 300});
  // Appears while the finger is already down on the row. With z at -5 it is in front, and at 400 x
  // 400 it covers the whole row.
  GameObject& popup = c.h.Sprited("popup", {300, 300, -5}, {400, 400});
  popup.AddComponent<BoxCollider2D>(Vec2{400, 400});
  c.h.scene.Commit(popup);
  // The finger has not moved, so only the popup can have stopped the click: what lies in front is
  // checked again at the release.
  c.h.Up({300, 300});
  EXPECT_EQ(c.clicks, 0);
  c.h.Down({300, 300});
  c.h.Up({300, 300});
  EXPECT_EQ(c.clicks, 0);  // the popup covers it from the start too
}

}  // namespace
}  // namespace tolm
