// Advertising: the house video break (real-time countdown, game time held, skip or finish), the
// banner of tips, and the rules every provider's answers go through: handled on the game thread,
// one payment per video, only the rewarded placement.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/services/HouseBanner.h"
#include "platform/services/HouseVideo.h"
#include "shell/AdsManager.h"
#include "shell/rewards_fixture.h"
#include "state/GameVar.h"
#include "support/LogCapture.h"

namespace tolm::test {
namespace {

// A provider that answers when the test says, from any thread.
class FakeVideo : public RewardedVideo {
 public:
  bool ready = true;
  // Holds each callback in the order of the requests and keeps it after it was called, so a test
  // can answer the same video twice or answer an old one late.
  std::vector<Done> shown;
  void Initialize(std::string_view) override {}
  bool IsReady(std::string_view) const override { return ready; }
  // Only records the request. Nothing is answered until the test calls Answer, which stands for
  // the time a real video takes.
  void Show(std::string_view, Done done) override { shown.push_back(std::move(done)); }
  // Runs the callback on the calling thread, which lets a test answer from outside the game
  // thread. An index with no request throws from at().
  void Answer(size_t i, VideoResult r, std::string placement = AdsManager::kPlacement) {
    shown.at(i)(std::move(placement), r);
  }
};

class Ads : public ::testing::Test {
 protected:
  Ads() : ads(*f.ui->aAdsManager) {}
  // Opens the free-gems popup and accepts it. What follows depends on ads.rewardedAd: the house
  // break by default, or the provider a test has put there beforehand.
  void AskFreeGems() {
    f.ui->FreeBosuk();
    f.PressOn("FreeBosukPop/panel/yes");
  }
  HouseRewardedVideo& Break() { return *ads.houseVideo(); }

  // Must stay declared before ads: members are initialised in this order, and the reference is
  // taken from an object that f holds.
  RewardsFixture f;
  AdsManager& ads;
};

TEST_F(Ads, TheHouseBreakHoldsGameTimeAndCountsDownInRealTime) {
  AskFreeGems();
  ASSERT_TRUE(f.Shown("AdBreak"));
  const float seconds = Break().seconds();
  EXPECT_EQ(f.scene().clock().timeScale(), 0.0f);
  EXPECT_EQ(f.TextOf("AdBreak/panel/countdown"),
            "Reward in " + std::to_string(static_cast<int>(seconds)) + " s");
  EXPECT_EQ(f.TextOf("AdBreak/panel/close/txt"), "Skip (no reward)");
  const double game_time = f.scene().clock().timeAsDouble();
  // The fixture's seconds are real time here. Half a second remains afterwards, and the countdown
  // rounds it up to 1 rather than showing 0.
  f.game().Seconds(seconds - 0.5f);
  EXPECT_EQ(f.scene().clock().timeAsDouble(), game_time) << "game time stands still";
  EXPECT_EQ(f.TextOf("AdBreak/panel/countdown"), "Reward in 1 s");
  // 0.5 s was left, so 0.6 s passes the end. The same button then changes from skipping to
  // collecting, and the reward is paid only when it is tapped.
  f.game().Seconds(0.6f);
  EXPECT_EQ(f.TextOf("AdBreak/panel/countdown"), "Your reward is ready!");
  EXPECT_EQ(f.TextOf("AdBreak/panel/close/txt"), "Get reward");
  f.game().TapObject("AdBreak/panel/close");
  EXPECT_FALSE(f.Shown("AdBreak"));
  EXPECT_EQ(f.scene().clock().timeScale(), 1.0f);
  EXPECT_EQ(GameVar.bosuk, GameVar.free_gem_num);
}

TEST_F(Ads, ClosingTheBreakEarlySkipsAndPaysNothing) {
  LogCapture log;
  AskFreeGems();
  f.game().Seconds(2);
  f.game().TapObject("AdBreak/panel/close");
  f.game().Frames(1);
  EXPECT_FALSE(f.Shown("AdBreak"));
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_TRUE(f.Shown("Screens/FreeBosukPop")) << "the offer stays for another try";
  // The skip is told apart from a failure by its own line in the info log, which is why the
  // capture is set up before the video starts.
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "광고를 스킵했습니다."), log.infos.end());
  EXPECT_EQ(f.scene().clock().timeScale(), 1.0f);
  // Another try that is watched to the end pays.
  f.PressOn("FreeBosukPop/panel/yes");
  // Only just past the full length, and counted from the start: the two seconds watched in the
  // skipped try do not carry over.
  f.game().Seconds(Break().seconds() + 0.1f);
  f.game().TapObject("AdBreak/panel/close");
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 10);
}

TEST_F(Ads, TheBannerShowsTheGamesTipsAtTheBottomForTheWholeScene) {
  GameObject* banner = f.Object("AdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_LT(banner->transform().position().y, 60.0f);
  EXPECT_EQ(banner->tag(), "UI");
  const std::string first = f.TextOf("AdBanner/tip_txt");
  // rfind with position 0 can match only at the start, so this checks the prefix whatever tip
  // comes first.
  EXPECT_EQ(first.rfind("Tip:", 0), 0u);
  f.game().Seconds(8.1f);
  EXPECT_NE(f.TextOf("AdBanner/tip_txt"), first);
  // Another screen is opened over the scene; the banner must not be hidden along with a parent,
  // hence activeInHierarchy and not activeSelf.
  f.ui->mission();
  EXPECT_TRUE(banner->activeInHierarchy());
}

TEST_F(Ads, AnswersFromAnotherThreadArePaidOnTheGameThreadOnce) {
  FakeVideo video;
  // The manager keeps a plain pointer to a local object, so the video must outlive every frame the
  // test runs with it.
  ads.rewardedAd = &video;
  AskFreeGems();
  ASSERT_EQ(video.shown.size(), 1u);
  std::thread sdk([&] {
    video.Answer(0, VideoResult::Finished);
    video.Answer(0, VideoResult::Finished);  // a repeated answer
  });
  // Joined before any check, so both answers have surely arrived and the still empty balance is
  // due to no frame having run.
  sdk.join();
  EXPECT_EQ(GameVar.bosuk, 0) << "nothing is touched off the game thread";
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 10);
  // The second frame gives the repeated answer a chance to pay as well; the balance must stay at
  // 10.
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 10) << "paid once";
}

TEST_F(Ads, ALateAnswerAfterThePopupClosedPaysWhatWasAskedForLast) {
  FakeVideo video;
  ads.rewardedAd = &video;
  AskFreeGems();
  f.PressOn("FreeBosukPop/panel/no");  // the player gave up waiting
  f.ui->OpenGiftBox();
  // Despite its name this button asks for a video here, which the count of two requests below
  // confirms.
  f.PressOn("GiftBoxRewardPop/panel/bosuk_obj/no");
  ASSERT_EQ(video.shown.size(), 2u);
  video.Answer(0, VideoResult::Finished);
  // Both videos are answered within the same frame. Paying each would give 18 and paying the first
  // would give 10, so 8 can only be the last request, once.
  video.Answer(1, VideoResult::Finished);
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 8) << "one payment: the gift-box gems asked for last";
  EXPECT_FALSE(GameVar.FREE_BOSUK_COUNING);
}

TEST_F(Ads, FailuresOtherPlacementsAndMissingVideosPayNothing) {
  LogCapture log;
  FakeVideo video;
  ads.rewardedAd = &video;
  AskFreeGems();
  // Finished, but for a placement other than the rewarded one, so it must pay nothing. Each answer
  // gets its own frame because answers take effect only when a frame runs.
  video.Answer(0, VideoResult::Finished, "interstitial");
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 0);
  video.Answer(0, VideoResult::Failed);
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 0);
  EXPECT_NE(std::find(log.errors.begin(), log.errors.end(), "광고 보기에 실패했습니다."),
            log.errors.end());
  video.Answer(0, VideoResult::Finished);  // after the failure, this video owes nothing
  f.game().Frames(1);
  EXPECT_EQ(GameVar.bosuk, 0);

  // The offer is still open from before, so yes can be pressed again. With no video ready, Show
  // must not be reached, and no reward may stay owed that a later answer could collect.
  video.ready = false;
  f.PressOn("FreeBosukPop/panel/yes");
  EXPECT_EQ(video.shown.size(), 1u) << "no video, no request";
  EXPECT_TRUE(f.Shown("Screens/FreeBosukPop"));
  EXPECT_FALSE(ads.owed());
}

}  // namespace
}  // namespace tolm::test
