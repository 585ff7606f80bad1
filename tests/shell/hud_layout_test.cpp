// The play HUD read as a player sees it: at the surface and at steps that show every kind of dive
// text (the lifted diver, the time mode, the longest target names, the wide view of the deepest
// steps, the boss), no HUD text overlaps another, reaches into the top or bottom bar, covers a HUD
// control it does not belong to or the diver; the boost labels hang under their buttons, off the
// faces. Both languages, measured with the real fonts, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"
#include "scenes/HudCheck.h"
#include "state/GameVar.h"
#include "support/GameHarness.h"
#include "world/BGManager.h"

namespace tolm::test {
namespace {

class HudLayout : public ::testing::TestWithParam<const char*> {
 protected:
  HudLayout() : measure_(nullptr, FindFonts().files), game_(Options()) { game_.Frames(2); }

  static GameOptions Options() {
    GameOptions options;
    options.language = GetParam();
    return options;
  }
  BGManager& bg() { return *game_.scene().FindComponentWithTag<BGManager>("bg_manager"); }

  void DiveTo(uint64_t step) {
    GameVar.deep_level = std::max<uint64_t>(GameVar.deep_level, step);
    bg().SetSelectDeepPos(step);
    for (int i = 0; i < 60 * 60 && bg().phase() != BGManager::Phase::AtStep; ++i) game_.Frames(1);
    ASSERT_EQ(bg().phase(), BGManager::Phase::AtStep) << "step " << step;
    game_.Seconds(1.5f);  // the lift to the top and the zoom of the deepest steps are done
  }
  void Surface() {
    bg().GoUpSea("button");
    for (int i = 0; i < 60 * 30 && bg().phase() != BGManager::Phase::Surface; ++i) game_.Frames(1);
    ASSERT_EQ(bg().phase(), BGManager::Phase::Surface);
  }

  // Every fault of the HUD as it is now, one line each.
  std::vector<std::string> Faults(const std::string& situation) {
    std::vector<std::string> faults =
        HudOverlaps(game_.scene(), [&](const Text& t) { return measure_.Measure(t, 2); });
    for (std::string& f : faults) f = fmt::format("{} [{}]: {}", situation, GetParam(), f);
    return faults;
  }

  TextRenderer measure_;
  GameHarness game_;
};

TEST_P(HudLayout, NoTextOverlapsAnotherTheBarsAControlOrTheDiver) {
  ASSERT_TRUE(measure_.ok()) << "no fonts";
  struct Case {
    uint64_t step;
    uint64_t time_index;  // which sixth step is timed next (38: step 228)
    const char* what;
  };
  const Case cases[] = {
      {5, 1, "step 5, the diver lifted"},
      {6, 1, "step 6, time mode"},
      {100, 1, "step 100"},
      {193, 1, "step 193, the longest English name"},
      {190, 1, "step 190, the longest Korean name"},
      {228, 38, "step 228, wide view and time mode"},
      {232, 1, "the boss"},
  };
  std::vector<std::string> faults = Faults("surface");
  EXPECT_TRUE(bg().isMeOutofWater());
  for (const Case& c : cases) {
    GameVar.time_deep_index = c.time_index;
    DiveTo(c.step);
    EXPECT_TRUE(game_.Object("HUD/target_txt")->activeInHierarchy()) << c.what;
    for (std::string& f : Faults(c.what)) faults.push_back(std::move(f));
    Surface();
  }
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " overlaps:" << list;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HudLayout, ::testing::Values("English", "Korean"));

}  // namespace
}  // namespace tolm::test
