// The mission screen as the player meets it: goals and claims, the three-gem burst and what it
// blocks, the masked names, "Mission End", and the HUD badge over the 37 missions with a slot.
#include <gtest/gtest.h>

#include <string>

#include "screens/MissionPop.h"
#include "screens/ScreenFixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// Exercises the mission list: kill counters and claimed tiers are set in GameVar, the screen is
// opened, and claim buttons are tapped in slots numbered like their missions. A claim starts a
// burst that pays three gems over about a second and ignores further input meanwhile, so tests
// that claim repeatedly must let it finish. Slots are filled when the screen opens, so a test that
// changes a counter or the depth reopens it before looking. The badge on the HUD is refreshed by a
// periodic check and by closing the screen.
std::string SlotPath(int k, const std::string& part = "") {
  std::string path = "Screens/MissionPop/panel/list/content/Slot_" + std::to_string(k);
  return part.empty() ? path : path + "/" + part;
}

class Missions : public ::testing::Test {
 protected:
  // Takes a language so that a derived fixture can choose one; GoogleTest itself creates fixtures
  // without arguments.
  explicit Missions(std::string language = "English") : f(std::move(language)) {}

  void Open() {
    f.ui->mission();
    // A failed ASSERT in a helper returns from the helper only, so the calling test would still
    // run on.
    ASSERT_TRUE(f.Shown("Screens/MissionPop"));
  }
  void Reopen() {
    f.ui->x_mission();
    f.ui->mission();
  }
  // Presses slot k's claim button and lets the burst end.
  void Claim(int k) {
    f.Press(SlotPath(k, "btn"));
    // The burst is over after 1.0 s. A shorter wait would let the next press fall into it and be
    // ignored, which would break the tests that claim in a loop.
    f.game().Seconds(1.0f);
  }
  bool ButtonShown(int k) { return f.Shown(SlotPath(k, "btn")); }
  std::string Name(int k) { return f.TextOf(SlotPath(k, "name_txt")); }
  std::string Counts(int k) { return f.TextOf(SlotPath(k, "gage_bg/txt")); }

  ScreenFixture f;
};

class KoreanMissions : public Missions {
 protected:
  KoreanMissions() : Missions("Korean") {}
};

TEST_F(Missions, AClaimWaitsForTheGoalAndMovesToTheNextOne) {
  GameVar.deep_level = 6;
  // One catch below the first goal of 10, so the slot shows 9/10 and offers no claim.
  GameVar.KILLSU_REWARD_LEVEL[1] = 9;
  Open();
  EXPECT_EQ(Name(1), "tadpole(3Lv)\n10 catch");
  EXPECT_EQ(Counts(1), "9/10");
  EXPECT_FALSE(ButtonShown(1));

  GameVar.KILLSU_REWARD_LEVEL[1] = 10;
  Reopen();
  ASSERT_TRUE(ButtonShown(1));
  EXPECT_EQ(f.TextOf(SlotPath(1, "btn/txt")), "3");

  const int32_t gems = GameVar.bosuk;
  Claim(1);
  EXPECT_EQ(GameVar.bosuk, gems + 3);
  // Each mission keeps a tier that starts at 0: tier 0 asks for 10 catches and tier 1 for 50. The
  // claim raises the tier and leaves the counter alone, hence 10/50 afterwards.
  EXPECT_EQ(GameVar.mission_level[1], 1);
  EXPECT_EQ(GameVar.KILLSU_REWARD_LEVEL[1], 10) << "the counter is not spent";
  EXPECT_EQ(Name(1), "tadpole(3Lv)\n50 catch");
  EXPECT_EQ(Counts(1), "10/50");
  EXPECT_FALSE(ButtonShown(1));
}

TEST_F(Missions, ACounterPastSeveralGoalsClaimsThemOneAtATime) {
  // 120 is past the goals 10, 50 and 100 but short of 150, so three claims are open in a row,
  // paying 3 x 3 = 9 gems.
  GameVar.KILLSU_REWARD_LEVEL[3] = 120;
  Open();
  for (const char* next : {"50", "100", "150"}) {
    ASSERT_TRUE(ButtonShown(3)) << "before the goal after which " << next << " comes";
    Claim(3);
    EXPECT_EQ(Counts(3), std::string("120/") + next);
  }
  EXPECT_FALSE(ButtonShown(3)) << "150 is not reached";
  EXPECT_EQ(GameVar.mission_level[3], 3);
  EXPECT_EQ(GameVar.bosuk, 9);
}

TEST_F(Missions, TheFourteenthClaimEndsTheMission) {
  GameVar.deep_level = 40;
  GameVar.KILLSU_REWARD_LEVEL[6] = 1000;
  Open();
  // Fourteen claims of three gems make 42. The counter of 1000 has to cover the last goal as well,
  // since a press without a shown button would fail inside Press.
  for (int i = 0; i < kMissionTiers; ++i) Claim(6);
  EXPECT_EQ(GameVar.bosuk, 42);
  EXPECT_EQ(Name(6), "Mission End");
  EXPECT_FALSE(f.Shown(SlotPath(6, "gage_bg")));
  EXPECT_FALSE(ButtonShown(6));
  // The counter is still at 1000, so it is the used-up tiers that rule out a further claim.
  EXPECT_FALSE(MissionClaimable(GameVar, 6));
}

// Depth 12 is enough to name mission 2 but not mission 3, whose goal is readable all the same.
// Mission 1 is put straight at the final tier, and its end text stays English in the Korean game.
TEST_F(KoreanMissions, NamesGoalsAndTheEndInKorean) {
  GameVar.deep_level = 12;
  GameVar.KILLSU_REWARD_LEVEL[2] = 7;
  GameVar.mission_level[1] = kMissionTiers;
  Open();
  EXPECT_EQ(f.TextOf("Screens/MissionPop/panel/title_txt"), "업적보상");
  EXPECT_EQ(Name(2), "빨간조개(3Lv)\n10마리 포획하기");
  EXPECT_EQ(Name(1), "Mission End");
  EXPECT_EQ(Name(3), "???\n10마리 포획하기");
}

TEST_F(Missions, TheBurstPaysAGemAtATimeAndBlocksPressesAndClosing) {
  GameVar.KILLSU_REWARD_LEVEL[1] = 10;
  GameVar.KILLSU_REWARD_LEVEL[2] = 10;
  Open();
  // Pressed directly instead of through Claim, because Claim would wait until the burst is over.
  f.Press(SlotPath(1, "btn"));
  EXPECT_TRUE(f.Shown("Screens/MissionPop/BosukWide"));
  f.Press(SlotPath(2, "btn"));  // ignored: the first burst runs
  f.ui->MissionPop->SendMessage("x_missionpop");  // ignored too
  EXPECT_TRUE(f.Shown("Screens/MissionPop"));

  // The checkpoints lie between the payments, not on them: one gem by 0.2 s, two by 0.45 s, three
  // by 0.75 s. The sums in the notes leave out the frames used by the taps.
  f.game().Seconds(0.2f);
  EXPECT_EQ(GameVar.bosuk, 1);
  f.game().Seconds(0.25f);  // 0.45 s
  EXPECT_EQ(GameVar.bosuk, 2);
  f.game().Seconds(0.3f);  // 0.75 s
  EXPECT_EQ(GameVar.bosuk, 3);
  EXPECT_EQ(f.TextOf("HUD/bosuk_txt"), "3");
  f.game().Seconds(0.15f);  // 0.9 s: the tail of the burst
  EXPECT_TRUE(f.Shown("Screens/MissionPop/BosukWide"));
  f.game().Seconds(0.1f);  // 1.0 s
  EXPECT_FALSE(f.Shown("Screens/MissionPop/BosukWide"));

  EXPECT_EQ(GameVar.mission_level[2], 0) << "the second press paid nothing";
  EXPECT_TRUE(ButtonShown(2));
  Claim(2);
  EXPECT_EQ(GameVar.bosuk, 6);
  f.ui->MissionPop->SendMessage("x_missionpop");
  EXPECT_FALSE(f.Shown("Screens/MissionPop"));
}

TEST_F(Missions, NamesAndPicturesStayMaskedUntilTheDepthIsReached) {
  // One step short of what mission 1 needs, since the same slot is unmasked at 6 below.
  GameVar.deep_level = 5;
  GameVar.KILLSU_REWARD_LEVEL[1] = 10;
  Open();
  EXPECT_EQ(Name(1), "???\n10 catch");
  EXPECT_TRUE(f.Shown(SlotPath(1, "level/?")));
  EXPECT_FALSE(f.Shown(SlotPath(1, "level/img")));
  EXPECT_TRUE(ButtonShown(1)) << "a masked slot still offers its claim";
  EXPECT_EQ(Counts(1), "10/10");

  GameVar.deep_level = 6;
  Reopen();
  EXPECT_EQ(Name(1), "tadpole(3Lv)\n10 catch");
  EXPECT_TRUE(f.Shown(SlotPath(1, "level/img")));
  EXPECT_FALSE(f.Shown(SlotPath(1, "level/?")));
  EXPECT_EQ(Name(2), "???\n10 catch");
  // The picture has its own number, not the slot's: slot 37 holds bfish_74. The name is read from
  // the sprite itself, with no check that the picture is shown.
  EXPECT_EQ(f.Object(SlotPath(37, "level/img"))->GetComponent<Sprite>()->sprite, "bfish_74");
}

TEST_F(Missions, TheBadgeFollowsTheClaimableMissionsWithASlot) {
  GameObject* badge = f.ui->Mission_Bet_Obj;
  ASSERT_NE(badge, nullptr);
  f.game().Seconds(2.5f);
  EXPECT_FALSE(badge->activeSelf());

  // Mission 38 has no slot: its counter never lights the badge.
  GameVar.KILLSU_REWARD_LEVEL[38] = 500;
  // The wait is long enough to contain a check, as the same wait lights the badge for mission 4
  // below. An unlit badge here therefore means that the counter was passed over, not that no check
  // has run yet.
  f.game().Seconds(10.5f);
  EXPECT_FALSE(badge->activeSelf());

  // A claim that becomes possible while the screen is closed shows within one period.
  GameVar.KILLSU_REWARD_LEVEL[4] = 10;
  f.game().Seconds(10.5f);
  EXPECT_TRUE(badge->activeSelf());

  Open();
  Claim(4);
  // Claim lets about a second pass, which must not reach the next periodic check, or the badge
  // would already be off here.
  EXPECT_TRUE(badge->activeSelf()) << "unchanged until the next check";
  f.ui->MissionPop->SendMessage("x_missionpop");
  EXPECT_FALSE(badge->activeSelf()) << "closing the screen checks at once";
}

}  // namespace
}  // namespace tolm::test
