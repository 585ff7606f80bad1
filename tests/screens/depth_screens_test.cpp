// Depth select (jumps to reached depths) and the map of the best depth.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Transform.h"
#include "screens/DeepSelectPop.h"
#include "screens/MapPop.h"
#include "screens/ScreenFixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// Drives two depth screens through the UI manager: each test writes the global GameVar, opens the
// screen, and then reads colours, texts and positions back by object path. Values must be written
// before the opening call whose result is checked. Depth is counted in steps of 20 m, so step 40
// reads 800m and step 232 reads 4640m.
const std::string kSelect = "Screens/SelectDeepPop/panel";
// The option object is named after its step but the text inside it after its label: step 40 lives
// in option_40 and its text is txt_5.
std::string Option(uint64_t step) {
  return kSelect + "/option_" + std::to_string(step);
}

TEST(DepthSelect, OnlyReachedOptionsAreYellowAndTheOthersIgnorePresses) {
  ScreenFixture f;
  GameVar.deep_level = 4;
  f.ui->select_deep();
  for (const DeepOption& option : kDeepOptionTable)
    EXPECT_EQ(f.ColorOf(Option(option.deep_level) + "/txt_" + std::to_string(option.label)),
              DeepSelectPop::kLocked);
  // Press requires the button to be shown, so the tap does reach the locked option; the open popup
  // and the target still at 0 show that it was ignored.
  f.Press(Option(5));
  EXPECT_TRUE(f.ui->SelectDeepPop->activeSelf());
  EXPECT_EQ(GameVar.target_deep_level, 0u);
}

TEST(DepthSelect, AReachedOptionJumpsToItsStep) {
  ScreenFixture f;
  GameVar.deep_level = 50;
  f.ui->select_deep();
  int yellow = 0;
  for (const DeepOption& option : kDeepOptionTable) {
    const Color c = f.ColorOf(Option(option.deep_level) + "/txt_" + std::to_string(option.label));
    EXPECT_EQ(c, option.deep_level <= 50 ? DeepSelectPop::kOpen : DeepSelectPop::kLocked);
    yellow += c == DeepSelectPop::kOpen;
  }
  // The loop takes its expectation from the same table it walks, so this fixed count is what pins
  // the table: five options lie at step 50 or above it in the water.
  EXPECT_EQ(yellow, 5);
  EXPECT_EQ(f.TextOf(Option(40) + "/txt_5"), "800m");
  f.Press(Option(40));
  EXPECT_FALSE(f.ui->SelectDeepPop->activeSelf());
  EXPECT_EQ(GameVar.target_deep_level, 40u);
}

TEST(Map, ArrowAndDepthFollowTheBestDepth) {
  ScreenFixture f;
  f.game().Seconds(1);  // the fish manager has counted its species
  ASSERT_EQ(GameVar.total_fish_sort_num, 246);
  Transform& arrow = f.Object("Screens/MapPop/panel/map/track/arrow")->transform();
  const float x = arrow.localPosition.x, z = arrow.localPosition.z;
  f.ui->map();
  EXPECT_EQ(f.TextOf("Screens/MapPop/panel/title_txt"), "My Best depth is");
  EXPECT_EQ(f.TextOf("Screens/MapPop/panel/susim_txt"), "20m");
  // Both expected heights fit -27 - 467 * level / 246: level 1 gives -28.898 and level 232 gives
  // -467.42. They therefore hold only with the species count asserted above.
  EXPECT_NEAR(arrow.localPosition.y, -28.898f, 0.001f);
  f.ui->x_map();
  GameVar.deep_level = 232;
  GameVar.nara = "Korean";
  f.ui->map();
  EXPECT_EQ(f.TextOf("Screens/MapPop/panel/title_txt"), "나의 최고수심");
  EXPECT_EQ(f.TextOf("Screens/MapPop/panel/susim_txt"), "4640m");
  EXPECT_NEAR(arrow.localPosition.y, -467.42f, 0.01f);
  EXPECT_EQ(arrow.localPosition.x, x);
  EXPECT_EQ(arrow.localPosition.z, z);
}

}  // namespace
}  // namespace tolm::test
