/*
 * Connects the game to its video and banner providers and turns a finished video into a reward.
 * ShowRewardedVideo notes a debt and starts the video, the provider's answer is posted to the
 * inbox, and Update drains it into HandleVideoResult, which settles the debt. UseHouseAds has to
 * run before Start, which picks the providers.
 */
#include "shell/AdsManager.h"

#include "platform/app/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/GameThreadInbox.h"
#include "platform/services/HouseBanner.h"
#include "platform/services/HouseVideo.h"
#include "play/GameManager.h"
#include "shell/GetBoxPop.h"
#include "shell/HouseAdTexts.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

AdsManager::AdsManager() : inbox_(std::make_shared<GameThreadInbox>()) {}
// Defined here because the unique_ptr members need the complete house types, which the header only
// declares.
AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
  if (!aUIManager) aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
}

void AdsManager::UseHouseAds(Vec2 banner_center, Vec2 banner_size, float banner_z,
                             float video_seconds) {
  // Start keeps plain pointers to these objects, so calling this again later would free providers
  // still in use.
  house_video_ = std::make_unique<HouseRewardedVideo>(scene(), video_seconds);
  house_banner_ = std::make_unique<HouseBanner>(scene(), banner_center, banner_size, banner_z);
}

void AdsManager::Start() {
  if (const BuildSettings* s = scene().services().settings) {
    gameID = s->ads.game_id;
    bannerID = s->ads.banner_id;
    videoID = s->ads.video_id;
  }
  // A provider set earlier wins; with neither kind present the pointer stays null and the calls
  // below are skipped.
  if (!rewardedAd) rewardedAd = house_video_.get();
  if (!bannerView) bannerView = house_banner_.get();
  WriteHouseTexts();
  if (auto* game = scene().FindComponentWithTag<GameManager>(tags::kGameManager))
    game->aChangeLanEvent.Subscribe(*this, [this] { WriteHouseTexts(); });
  if (rewardedAd) rewardedAd->Initialize(gameID);
  if (bannerView) bannerView->Show(bannerID);
}

void AdsManager::WriteHouseTexts() {
  const bool korean = GameVar.nara == "Korean";
  if (house_video_) house_video_->SetTexts(HouseBreakTextsFor(korean));
  if (house_banner_) house_banner_->SetTips(HouseBannerTipsFor(korean));
}

void AdsManager::Update() { inbox_->Drain(); }

void AdsManager::OnDestroy() {
  if (house_video_) house_video_->Abort();
}

void AdsManager::ShowRewardedVideo() {
  if (!rewardedAd || !rewardedAd->IsReady(kPlacement)) return;
  WriteHouseTexts();
  owed_ = true;
  // The provider may hold the callback longer than this component lives. The weak pointer then
  // fails to lock, and `this` is used only by handlers that Update drains.
  std::weak_ptr<GameThreadInbox> inbox = inbox_;
  rewardedAd->Show(kPlacement, [this, inbox](std::string placement, VideoResult result) {
    // Posting may happen on the provider's thread; the handling happens in Update.
    if (auto box = inbox.lock())
      box->Post([this, placement = std::move(placement), result] {
        HandleVideoResult(placement, result);
      });
  });
}

void AdsManager::HandleVideoResult(const std::string& placement, VideoResult result) {
  if (placement != kPlacement) return;
  switch (result) {
    case VideoResult::Finished:
      LogInfo("rewarded video finished");
      if (!owed_) return;  // its reward was paid already
      // Cleared before paying, so a second Finished answer returns above. The reward kind is read
      // now, not when the video was started.
      owed_ = false;
      PayReward(GameVar.ads_reward_sort);
      break;
    case VideoResult::Skipped:
      LogInfo("광고를 스킵했습니다.");
      owed_ = false;
      break;
    case VideoResult::Failed:
      LogError("광고 보기에 실패했습니다.");
      owed_ = false;
      break;
  }
}

void AdsManager::PayReward(int32_t sort) {
  if (sort == kFreeGems) {
    if (aUIManager) aUIManager->GetFreeGem();
  } else if (sort == kGiftBoxGems) {
    if (aGetBoxPop) aGetBoxPop->GetGiftBoxBosuk();
  }
}

}  // namespace tolm
