#pragma once
// The advertising component: starts the rewarded-video and banner providers with the ids of the
// build, shows the banner for the whole scene, plays a rewarded video on request and pays what
// was asked for last (GameVar.ads_reward_sort) when a video is watched to the end.
//
// Every provider answer is handed to the game thread (an inbox drained in Update) before it is
// handled, and a shown video owes at most one payment: a repeated or late answer pays nothing
// more. Without providers of their own (set before Start) it uses the house ads.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/services/Advertising.h"

namespace tolm {

class GameThreadInbox;
class GetBoxPop;
class HouseBanner;
class HouseRewardedVideo;
class UIManager;

class AdsManager : public Component {
 public:
  static constexpr const char* kPlacement = "rewardedVideo";
  // Values of GameVar.ads_reward_sort.
  static constexpr int32_t kFreeGems = 1;
  static constexpr int32_t kGiftBoxGems = 3;

  AdsManager();
  ~AdsManager() override;

  GetBoxPop* aGetBoxPop = nullptr;  // scene: the gift-box popup, paid by its video
  UIManager* aUIManager = nullptr;
  Banner* bannerView = nullptr;        // the banner provider
  RewardedVideo* rewardedAd = nullptr;  // the rewarded-video provider
  std::string gameID, bannerID, videoID;  // from the settings of the build at start

  void Awake() override;      // finds the HUD manager
  void Start() override;      // ids, providers started, banner shown
  void Update() override;     // handles the answers that arrived
  void OnDestroy() override;  // a break still showing gives game time back

  // Shows a rewarded video owing what GameVar.ads_reward_sort says; nothing when none is ready.
  void ShowRewardedVideo();
  // One video's answer, on the game thread: a finished video pays once; others are logged.
  void HandleVideoResult(const std::string& placement, VideoResult result);
  // 1: the free gems, 3: the gift-box gems, anything else: nothing.
  void PayReward(int32_t sort);
  // A video is on and has not answered yet.
  bool owed() const { return owed_; }

  // Makes the house providers (the scene builder does this); they serve unless others were set.
  void UseHouseAds(Vec2 banner_center, Vec2 banner_size, float banner_z, float video_seconds);
  HouseRewardedVideo* houseVideo() const { return house_video_.get(); }
  HouseBanner* houseBanner() const { return house_banner_.get(); }

 private:
  void WriteHouseTexts();

  std::shared_ptr<GameThreadInbox> inbox_;
  std::unique_ptr<HouseRewardedVideo> house_video_;
  std::unique_ptr<HouseBanner> house_banner_;
  bool owed_ = false;
};

}  // namespace tolm
