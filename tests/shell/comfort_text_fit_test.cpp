// Every label of the HUD and of every screen, in both languages, at the surface, on a dive, with
// every numbered message and far into a game, stays inside its box (the room its button or panel
// leaves it, see TextBox) and on the 640 x 960 design; at the largest text size too. Measured
// with the real fonts, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Scene.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Fonts.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"
#include "play/PlayFixture.h"
#include "play/TouchManager.h"
#include "scenes/HudCheck.h"
#include "shell/ComfortSettings.h"
#include "state/GameVar.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

constexpr float kPixelsPerUnit = 2;  // fine enough that rounding to pixels hides no overflow
constexpr float kSlack = 1;          // scene units
constexpr float kLargest = 1.15f;    // the largest text size

bool UnderClip(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p->GetComponent<ClipRect>()) return true;
  return false;
}

class TextFit {
 public:
  TextFit() : measure_(nullptr, FindFonts().files) {}
  bool ok() const { return measure_.ok(); }

  // Checks every shown label of the UI layer under `root` (every UI root when null).
  void Walk(Scene& scene, const std::string& situation, GameObject* root = nullptr) {
    scene.ForEachObject([&](GameObject& o) {
      if (o.layer() != Layer::UI || !o.activeInHierarchy()) return;
      if (root && !IsUnder(&o, root)) return;
      for (Text* t : o.GetComponents<Text>())
        if (t->enabled() && !t->text.empty() && t->color.a > 0) Check(*t, situation);
    });
  }

  struct Offender {
    std::string label;  // path and language
    std::string line;   // where it was seen, the text and what is wrong
  };
  const std::vector<Offender>& offenders() const { return offenders_; }
  int checked() const { return checked_; }

 private:
  void Check(const Text& t, const std::string& situation) {
    ++checked_;
    LabelSize natural = measure_.Measure(t, kPixelsPerUnit);
    Vec2 box = TextBox(t);
    std::vector<std::string> faults;
    if (box.x > 0 && natural.width > box.x + kSlack)
      faults.push_back(fmt::format("{:.0f} wide in a box of {:.0f}", natural.width, box.x));
    if (box.y > 0 && natural.height > box.y + kSlack)
      faults.push_back(fmt::format("{:.0f} tall in a box of {:.0f}", natural.height, box.y));
    // On the design area, outline and all, at the largest text size (labels in scroll views are
    // clipped on purpose).
    if (!UnderClip(t.gameObject())) {
      float grow = measure_.FittedScale(t, kPixelsPerUnit, kLargest, box);
      Box b = LabelBox(t, {natural.width * grow, natural.height * grow, natural.lines});
      if (b.l < -kSlack || b.r > 640 + kSlack || b.t > 960 + kSlack || b.b < -kSlack)
        faults.push_back(
            fmt::format("leaves the screen at {:.0f}%: x {:.0f}..{:.0f}, y {:.0f}..{:.0f}",
                        kLargest * 100, b.l, b.r, b.b, b.t));
    }
    if (faults.empty()) return;
    std::string label = PathOf(t.gameObject()) + " [" + GameVar.nara + "]";
    std::string line = fmt::format("{} \"{}\": ", label, t.text);
    for (size_t i = 0; i < faults.size(); ++i) line += (i ? "; " : "") + faults[i];
    // One line per label and fault, however many situations show it.
    if (seen_.insert(line).second) offenders_.push_back({label, situation + ": " + line});
  }

  TextRenderer measure_;
  std::vector<Offender> offenders_;
  std::set<std::string> seen_;
  int checked_ = 0;
};

// The roots under "Screens": every screen, popup and dialog of the play scene.
std::vector<GameObject*> ScreenRoots(GameHarness& game) {
  std::vector<GameObject*> out;
  if (GameObject* screens = game.Object("Screens"))
    for (GameObject* child : screens->children()) out.push_back(child);
  return out;
}

void WalkEveryScreen(GameHarness& game, TextFit& fit, const std::string& situation) {
  for (GameObject* screen : ScreenRoots(game)) {
    bool was = screen->activeSelf();
    screen->SetActive(true);
    game.Frames(2);
    fit.Walk(game.scene(), situation + " " + screen->name(), screen);
    screen->SetActive(was);
    game.Frames(1);
  }
}

// Far into a game: long money and gem counts, a deep record, better tools.
void LateGame() {
  GameVar.coin = 98765432109876ull;
  GameVar.bosuk = 987654;
  GameVar.deep_level = 150;
  GameVar.jaksal_power_level = 300;
  GameVar.jaksal_level = 12;
  GameVar.sheep_sort = 7;
  GameVar.o2_level = 90;
  GameVar.o2_sort_level = 4;
  GameVar.KILLSU_300m_DEEP_LEVEL_15 = 123456;
}

// Labels reported to their owners (COORDINATION.md) that may still leave their box while the
// owner fixes them; each comes off the list when it fits, and the test says so.
const std::set<std::string> kReported = {};

class TextFitTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFitTest, EveryHudAndScreenTextStaysInItsBox) {
  TextFit fit;
  ASSERT_TRUE(fit.ok()) << "no fonts";
  GameOptions options;
  options.language = GetParam();
  {
    GameHarness game(options);
    game.Frames(30);
    fit.Walk(game.scene(), "surface");
    WalkEveryScreen(game, fit, "fresh");
    auto* touch = game.scene().FindComponentWithTag<TouchManager>("touch_manager");
    ASSERT_NE(touch, nullptr);
    for (int code = 1; code <= 28; ++code) {
      touch->Alert(code);
      touch->AlertSuccess(code);
      game.Frames(1);
      fit.Walk(game.scene(), fmt::format("message {}", code),
               game.Object("Screens/MomentMessagePop"));
    }
    game.TapObject("HUD/dive_btn");
    for (int i = 0; i < 60 * 20 && !GameVar.PUNCH_AVAIL; ++i) game.Frames(1);
    game.Seconds(1);
    fit.Walk(game.scene(), "step 1");
    // The target and goal texts of every step, as the dive controller writes them there.
    auto* bg = game.scene().FindComponentWithTag<BGManager>("bg_manager");
    ASSERT_NE(bg, nullptr);
    for (uint64_t step = 1; step <= GameVar.MONSTER_DEEP; ++step) {
      GameVar.target_deep_level = step;
      bg->SetLanguage();
      fit.Walk(game.scene(), fmt::format("step {} texts", step), game.Object("HUD/target_txt"));
      fit.Walk(game.scene(), fmt::format("step {} texts", step), game.Object("HUD/goal_txt"));
    }
  }
  {
    GameHarness game(options);
    LateGame();  // before the first frame, so every Start reads it
    game.Frames(30);
    fit.Walk(game.scene(), "late surface");
    WalkEveryScreen(game, fit, "late");
  }
  EXPECT_GT(fit.checked(), 200);
  std::string list;
  std::set<std::string> still_reported;
  for (const auto& o : fit.offenders()) {
    if (kReported.count(o.label))
      still_reported.insert(o.label);
    else
      list += "\n  " + o.line;
  }
  EXPECT_TRUE(list.empty()) << "labels that leave their box:" << list;
  for (const std::string& label : kReported) {
    if (label.ends_with(std::string("[") + GetParam() + "]")) {
      EXPECT_TRUE(still_reported.count(label)) << label << " fits now: take it off the list";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFitTest, ::testing::Values("English", "Korean"));

}  // namespace
}  // namespace tolm::test
