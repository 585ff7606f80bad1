// Gift-box gems and free gems: the small amount at once (saved later), eight gems for a house
// video (saved at once), the free-gem offer and its countdown that survives a restart, and the
// reward of the video asked for last.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "shell/GiftTimer.h"
#include "platform/services/HouseVideo.h"
#include "shell/AdsManager.h"
#include "shell/rewards_fixture.h"
#include "state/GameVar.h"

namespace tolm::test {
namespace {

// The live game state is the global GameVar, so tests compare it with StoredGems() to tell a
// reward that is only in memory from one that is already saved. f builds the whole scene, and ads
// only borrows a pointer from it.
class Rewards : public ::testing::Test {
 protected:
  // The language has to reach f in the initializer, because the scene is built there. f.ui exists
  // only after that, which is why ads is set in the body.
  explicit Rewards(std::string language = "English") : f(std::move(language)) {
    ads = f.ui->aAdsManager;
  }

  // Dereferences the pointer without a check, so it may only be called where the ads manager has a
  // house video.
  HouseRewardedVideo& Break() { return *ads->houseVideo(); }
  // Watches the house video to its end and closes it.
  void WatchVideo() {
    // A failed ASSERT leaves only this helper: the calling test goes on and then fails on its
    // reward checks as well.
    ASSERT_TRUE(Break().showing());
    // Runs 0.1 s past the video's length, so the close button is tapped after the end and the
    // reward counts as earned.
    f.game().Seconds(Break().seconds() + 0.1f);
    f.game().TapObject("AdBreak/panel/close");
    f.game().Frames(1);
  }
  // Loads into a record of its own, so reading the save doesn't overwrite the live GameVar that
  // the test is still checking.
  int32_t StoredGems() {
    GameVarRecord stored;
    stored.Load();
    return stored.bosuk;
  }
  // The same label shows the time left while counting and the button's name otherwise.
  std::string Caption() { return f.TextOf("HUD/free_timer_txt"); }

  RewardsFixture f;
  AdsManager* ads = nullptr;
};

// TEST_F creates its fixture without arguments, so the other language needs a subclass of its own.
class KoreanRewards : public Rewards {
 protected:
  KoreanRewards() : Rewards("Korean") {}
};

TEST_F(Rewards, AGiftBoxOffersTwoGemsAtOnceWithoutSaving) {
  f.ui->OpenGiftBox();
  ASSERT_TRUE(f.Shown("Screens/GiftBoxRewardPop/panel/bosuk_obj"));
  EXPECT_FALSE(f.Shown("Screens/GiftBoxRewardPop/panel/coin_obj"));
  EXPECT_EQ(f.TextOf("Screens/GiftBoxRewardPop/panel/bosuk_obj/amount_txt"), "2");
  EXPECT_EQ(f.TextOf("Screens/GiftBoxRewardPop/panel/bosuk_obj/yes/txt"), "Just get 2");
  EXPECT_EQ(f.TextOf("Screens/GiftBoxRewardPop/panel/bosuk_obj/no/txt"), "See Ads and\nGet 8 Gem");
  EXPECT_TRUE(f.ui->isPopup());
  f.PressOn("GiftBoxRewardPop/panel/bosuk_obj/yes");
  EXPECT_EQ(GameVar.bosuk, 2);
  EXPECT_EQ(f.TextOf("HUD/bosuk_txt"), "2");
  EXPECT_FALSE(f.Shown("Screens/GiftBoxRewardPop"));
  // The live count is already 2 while the save still holds 0: taking the small amount writes
  // nothing.
  EXPECT_EQ(StoredGems(), 0) << "saved with the next save";
}

TEST_F(KoreanRewards, TheGiftBoxInKorean) {
  f.ui->OpenGiftBox();
  EXPECT_EQ(f.TextOf("Screens/GiftBoxRewardPop/panel/bosuk_obj/amount_txt"), "2개");
  EXPECT_EQ(f.TextOf("Screens/GiftBoxRewardPop/panel/bosuk_obj/yes/txt"), "2개 받기");
  EXPECT_EQ(f.TextOf("Screens/GiftBoxRewardPop/panel/bosuk_obj/no/txt"), "광고보고\n8개받기");
}

TEST_F(Rewards, EveryGiftBoxOffersGems) {
  // A single showing could miss an offer that comes up only now and then, so the box is opened 200
  // times. ASSERT stops at the first coin offer and names the round.
  for (int i = 0; i < 200; ++i) {
    f.ui->OpenGiftBox();
    ASSERT_FALSE(f.Shown("Screens/GiftBoxRewardPop/panel/coin_obj")) << "show " << i;
    // Hidden directly rather than by a button, so no gems are paid and no video starts between
    // rounds.
    f.ui->GiftBoxRewardPop->SetActive(false);
  }
}

TEST_F(Rewards, AGiftBoxVideoPaysEightGemsAndSaves) {
  f.ui->OpenGiftBox();
  f.PressOn("GiftBoxRewardPop/panel/bosuk_obj/no");
  // ads_reward_sort holds which reward the running video will pay: 3 for the gift box, 1 for the
  // free-gem offer.
  EXPECT_EQ(GameVar.ads_reward_sort, 3);
  EXPECT_TRUE(f.Shown("Screens/GiftBoxRewardPop")) << "open until the reward arrives";
  WatchVideo();
  // Eight, not ten: the video's gems replace the small amount and are not added to it.
  EXPECT_EQ(GameVar.bosuk, 8);
  EXPECT_FALSE(f.Shown("Screens/GiftBoxRewardPop"));
  EXPECT_EQ(f.LastMessage(), "You have got rewared");
  EXPECT_EQ(StoredGems(), 8);
}

TEST_F(Rewards, TheFreeGemOfferPaysTenGemsAndCountsDownThreeMinutes) {
  f.Press("HUD/free_gem");
  ASSERT_TRUE(f.Shown("Screens/FreeBosukPop"));
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/title_txt"), "See a Ads for a while");
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/reward_txt"), "Reward: 10 Gem");
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/yes/txt"), "See Ads");
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/no/txt"), "Cancel");
  f.PressOn("FreeBosukPop/panel/yes");
  EXPECT_EQ(GameVar.ads_reward_sort, 1);
  EXPECT_TRUE(f.Shown("Screens/FreeBosukPop")) << "open until the reward arrives";
  WatchVideo();
  EXPECT_EQ(GameVar.bosuk, 10);
  EXPECT_EQ(StoredGems(), 10);
  EXPECT_EQ(f.LastMessage(), "You have got rewared");
  EXPECT_FALSE(f.Shown("Screens/FreeBosukPop"));
  // The countdown starts with the payment, not with the tap on the offer.
  EXPECT_TRUE(GameVar.FREE_BOSUK_COUNING);
  EXPECT_EQ(Caption(), "3 : 0");

  f.game().Seconds(0.5f);  // the checks below fall between ticks
  EXPECT_EQ(Caption(), "3 : 0");
  f.game().Seconds(1);
  EXPECT_EQ(Caption(), "2 : 59");
  // 55.5 s have now passed since the reward, which makes 55 ticks: 180 - 55 = 125 s, shown as 2 :
  // 05. Seconds below ten get a leading zero here, while the caption at the start is "3 : 0".
  f.game().Seconds(54);
  EXPECT_EQ(Caption(), "2 : 05");

  // While counting, the button only sounds.
  f.ForgetSounds();
  f.Press("HUD/free_gem");
  EXPECT_EQ(f.Played("button"), 1);
  EXPECT_FALSE(f.Shown("Screens/FreeBosukPop"));

  // 179.5 s after the reward 179 ticks are done and one second is left. The next tick ends the
  // count, puts the button's name back and lets the offer open again.
  f.game().Seconds(124);
  EXPECT_EQ(Caption(), "0 : 01");
  f.game().Seconds(1);
  EXPECT_EQ(Caption(), "Free Gem");
  EXPECT_FALSE(GameVar.FREE_BOSUK_COUNING);
  f.Press("HUD/free_gem");
  EXPECT_TRUE(f.Shown("Screens/FreeBosukPop"));
  f.PressOn("FreeBosukPop/panel/no");
  EXPECT_FALSE(f.Shown("Screens/FreeBosukPop"));
}

TEST_F(Rewards, TheCountdownResumesAfterARestart) {
  f.Press("HUD/free_gem");
  f.PressOn("FreeBosukPop/panel/yes");
  WatchVideo();
  // 105 whole ticks fit into 105.5 s, so 180 - 105 = 75 s remain, shown as 1 : 15.
  f.game().Seconds(105.5f);  // 75 s left
  EXPECT_EQ(Caption(), "1 : 15");
  f.game().Restart();  // quitting saves the seconds left
  f.game().Frames(1);
  EXPECT_EQ(Caption(), "1 : 15");
  // Only one tick fits into 1.5 s after the restart, so the count goes from 75 to 74: it continues
  // from the saved seconds and does not begin again at 180.
  f.game().Seconds(1.5f);
  EXPECT_EQ(Caption(), "1 : 14");
  EXPECT_EQ(GameVar.bosuk, 10);
}

TEST_F(KoreanRewards, TheOfferAndTheEndOfTheCountdownInKorean) {
  f.ui->FreeBosuk();
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/title_txt"), "잠시 눈좀쉬게하고");
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/reward_txt"), "10개받기");
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/yes/txt"), "눈좀쉬기\n(광고시청)");
  EXPECT_EQ(f.TextOf("Screens/FreeBosukPop/panel/no/txt"), "취소");
  // Set before the start call because the count runs from whatever free_bosuk_time holds. Two
  // seconds keep the test short.
  GameVar.free_bosuk_time = 2;
  f.ui->StartFreeBosukCount();
  f.game().Seconds(2.5f);
  EXPECT_EQ(Caption(), "무료보석");
  // The end of a count refills the time to 180 for the next one. The number alone therefore
  // doesn't tell whether a count is running; FREE_BOSUK_COUNING does.
  EXPECT_EQ(GameVar.free_bosuk_time, 180);
}

TEST_F(Rewards, AVideoPaysTheRewardAskedForLast) {
  f.ui->FreeBosuk();
  f.PressOn("FreeBosukPop/panel/yes");  // the free-gem video is on
  ASSERT_TRUE(Break().showing());
  f.ui->OpenGiftBox();
  f.PressOn("GiftBoxRewardPop/panel/bosuk_obj/no");
  EXPECT_EQ(GameVar.ads_reward_sort, 1) << "the break covers the game: the tap never got there";
  // Asked for anyway while the first video runs (an ad network may take its time to answer).
  f.ui->GiftBoxRewardPop->SendMessage("bosuk_gain_ads");
  // There is one slot for the pending reward, so the 3 overwrites the 1 and the free-gem request
  // is lost. The single video then pays 8 gems, closes only the gift box and starts no countdown.
  EXPECT_EQ(GameVar.ads_reward_sort, 3);
  WatchVideo();
  EXPECT_EQ(GameVar.bosuk, 8) << "the gift-box gems, asked for last";
  EXPECT_FALSE(f.Shown("Screens/GiftBoxRewardPop"));
  EXPECT_TRUE(f.Shown("Screens/FreeBosukPop"));
  EXPECT_FALSE(GameVar.FREE_BOSUK_COUNING);
}

TEST_F(Rewards, TheCooldownDialEmptiesOverItsTimeThenResets) {
  GameObject& dial = f.scene().CreateObject("dial");
  kit::Image(dial, "cooldown", "gauge_fill", {0, 0}, {96, 96});
  auto& timer = dial.AddComponent<GiftTimer>();
  f.scene().Commit(dial);
  // Read after Commit, when the timer has picked up the child image named "cooldown".
  Sprite* fill = timer.cooldown;
  ASSERT_NE(fill, nullptr);
  f.game().Seconds(1);
  EXPECT_EQ(fill->fillAmount, 1.0f) << "nothing starts it by itself";
  timer.Init(2, true);
  f.game().Seconds(1);
  // Half of the 2 s is gone. The tolerance covers whole-frame steps: one frame of 1/60 s moves the
  // dial by about 0.008.
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
  f.game().Seconds(1.1f);
  // After 2.1 s the dial is full again instead of staying empty. A full dial thus means either
  // finished or not started, and the started flag has to be checked too.
  EXPECT_EQ(fill->fillAmount, 1.0f);
  EXPECT_FALSE(timer.started);
  timer.Init(2, true);
  f.game().Seconds(0.5f);
  // Hidden a quarter of the way through, so the full dial can only come from the reset and not
  // from the time running out.
  dial.SetActive(false);  // hiding resets it
  EXPECT_EQ(fill->fillAmount, 1.0f);
  EXPECT_FALSE(timer.started);
}

}  // namespace
}  // namespace tolm::test
