// The dive's texts in both languages, rewritten when the language changes.
#include "WorldFixture.h"
#include "platform/render/Text.h"
#include "play/GameManager.h"

namespace tolm::test {
namespace {

// Compares the texts on screen with literals in Korean and English, at the surface and during a
// dive. SwitchTo changes the language the way the game does, through GameManager, after which the
// labels must already be rewritten without a frame in between. Some labels are read through the
// BGManager's own Text pointers, others by their path in the scene. The last test follows one fish
// from full health to its death through the health bar.
class TextsTest : public WorldTest {
 protected:
  void SwitchTo(const char* nara) {
    GameVar.nara = nara;
    scene().FindComponentWithTag<GameManager>("gamemanager")->ChangeLan();
  }
  // A label that was never connected gives a readable mismatch instead of a crash.
  std::string Of(Text* t) { return t ? t->text : "(none)"; }
};

TEST_F(TextsTest, EveryFixedLabelAndCounterInBothLanguages) {
  GameVar.deep_level = 7;
  GameVar.total_catch_fish_num = 12;
  struct {
    const char* nara;
    const char *depth, *o2, *dive, *select, *up, *next, *storage, *caption, *tab_1, *tab_4, *close,
        *open, *free_gem;
  } cases[] = {
      {"Korean", "수심0m", "산소\n27cc", "140m\n잠수", "수심\n지정", "올라가기", "다음단계",
       "배용량 (12/100)", "시간내에 포획하세요", "정보", "유산", "닫기", "열기", "무료보석"},
      {"English", "depth 0m", "O2\n27cc", "140m\ndive", "depth\nselect", "Up", "Next",
       "Sheep (12/100)", "catch on time", "Info", "Heritage", "close", "open", "Free Gem"},
  };
  // Both rows share the numbers set above: best step 7 at 20 m a step makes the 140 m on the dive
  // button, and 12 caught of a capacity of 100 makes the storage text.
  for (auto& c : cases) {
    SwitchTo(c.nara);
    BGManager& b = bg();
    EXPECT_EQ(Of(b.deep_txt), c.depth);
    EXPECT_EQ(Of(b.o2_txt), c.o2);
    EXPECT_EQ(Of(b.down_btn_txt), c.dive);
    EXPECT_EQ(Of(b.down_step_by_step_btn_txt), c.select);
    EXPECT_EQ(Of(b.left_btn_txt_1), c.up);
    EXPECT_EQ(Of(b.left_btn_txt_2), c.next);
    EXPECT_EQ(Of(b.total_catch_fish_txt), c.storage);
    EXPECT_EQ(Of(b.intime_txt), c.caption);
    EXPECT_EQ(Of(b.hadan_btn_txt[1]), c.tab_1);
    EXPECT_EQ(Of(b.hadan_btn_txt[4]), c.tab_4);
    EXPECT_EQ(Of(b.close_btn_txt_1), c.close);
    EXPECT_EQ(Of(b.close_btn_txt_2), c.open);
    EXPECT_EQ(Of(b.free_bosuk_txt), c.free_gem);
  }
}

TEST_F(TextsTest, StepTextsInKoreanIncludingTheGoalMessage) {
  SwitchTo("Korean");
  DiveTo(38);
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "수심760m");
  EXPECT_EQ(game.TextOf("HUD/target_txt"), "대상어: 가재(2Lv)");
  EXPECT_EQ(game.TextOf("HUD/goal_txt"), "대상어 10마리포획하기");
  EXPECT_EQ(game.TextOf("HUD/catch_txt"), "X 0마리 포획");
  // Nothing has been caught yet, so the request to go on is refused with a message that names the
  // fish and the goal; the diver stays at step 38, which the next checks rely on.
  bg().SetNextPos();
  game.Frames(1);
  EXPECT_EQ(Message(), "대상어(가재(2Lv))를 10마리이상 잡아야합니다");
  SwitchTo("English");
  EXPECT_EQ(game.TextOf("HUD/target_txt"), "Target: little crayfish(2Lv)");
  bg().GoUpSea("button");
  EXPECT_EQ(game.TextOf("HUD/depth_txt"), "depth --m");
}

TEST_F(TextsTest, TheHealthBarFollowsTheTargetedFish) {
  DiveTo(12);  // health 150
  EXPECT_EQ(game.TextOf("HUD/target_txt/health_bar/txt"), "0/150");
  Fish_Level_1& f = SomeFishAlive();
  MakeHittable(f);
  GameVar.cri_rate_level = 0;
  Harpoon(f);
  // The expected text is built from the fish's remaining energy, so the damage of the hit need not
  // be known. The one hit must leave the fish alive, because it is used again below.
  EXPECT_EQ(game.TextOf("HUD/target_txt/health_bar/txt"), std::to_string(f.energy) + "/150");
  EXPECT_NEAR(fish().energy_t->transform().localScale.x, f.energy / 150.0f, 1e-4f);
  Kill(f);
  // After the kill the bar keeps the step's full health of 150 as its second number; only the
  // first number and the bar's width drop to zero.
  EXPECT_EQ(game.TextOf("HUD/target_txt/health_bar/txt"), "0/150");
  EXPECT_EQ(fish().energy_t->transform().localScale.x, 0);
}

}  // namespace
}  // namespace tolm::test
