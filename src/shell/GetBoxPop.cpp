/*
 * Fills one of two reward panels and pays what the player picks into GameVar. Awake looks up two
 * managers by tag and ties the button operations to methods; OnEnable then writes a panel. Taking
 * a reward ends in Close, which hides the popup, while asking for the gem video just records which
 * reward is owed and leaves the payment to GetGiftBoxBosuk. The money methods share coin_amount_,
 * which ShowMoneyPanel has to set before they read it.
 */
#include "shell/GetBoxPop.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "shell/AdsManager.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/FishManager.h"

namespace tolm {

namespace {
void Write(Text* t, std::string s) {
  if (t) t->text = std::move(s);
}
}  // namespace

void GetBoxPop::Awake() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aFishManager = scene().FindComponentWithTag<FishManager>(tags::kFishManager);
  Answer("bosuk_gain", [this] { bosuk_gain(); });
  Answer("bosuk_gain_ads", [this] { bosuk_gain_ads(); });
  Answer("coin_gain", [this] { coin_gain(); });
  Answer("coin_gain_ads", [this] { coin_gain_ads(); });
}

void GetBoxPop::OnEnable() {
  // The money panel would need a draw of 100 or more: it is never offered.
  if (scene().random().Int(1, 99) >= 100) {
    ShowMoneyPanel();
  } else {
    ShowGemPanel();
  }
}

void GetBoxPop::ShowGemPanel() {
  if (coin_obj) coin_obj->SetActive(false);
  if (bosuk_obj) bosuk_obj->SetActive(true);
  // This amount is for display and is not stored: bosuk_gain asks the fish manager again, so
  // caption and payment agree as long as that answer stays the same in between.
  const std::string n = std::to_string(aFishManager ? aFishManager->GetReward_Bosuk_GiftGox() : 0);
  if (GameVar.nara == "Korean") {
    Write(bosuk_rewerd_txt, n + "개");
    Write(yes_1_txt, n + "개 받기");
    // The 8 is typed into both captions, while GetGiftBoxBosuk pays kVideoGems; change them
    // together.
    Write(no_1_txt, "광고보고\n8개받기");
  } else {
    Write(bosuk_rewerd_txt, n);
    Write(yes_1_txt, "Just get " + n);
    Write(no_1_txt, "See Ads and\nGet 8 Gem");
  }
}

void GetBoxPop::ShowMoneyPanel() {
  if (coin_obj) coin_obj->SetActive(true);
  if (bosuk_obj) bosuk_obj->SetActive(false);
  // Kept in a member so that the sum shown is the sum paid; without a fish manager it is 0.
  coin_amount_ = aFishManager ? aFishManager->GetReward_Coin_GiftGox() : 0;
  Write(coin_rewerd_txt, FormatThousands(coin_amount_));
  const bool korean = GameVar.nara == "Korean";
  Write(yes_txt, korean ? "그냥 받기" : "Just get");
  Write(no_txt, korean ? "5배로받기" : "Get X5 Coin");
}

void GetBoxPop::Close() {
  if (aTouchManager) aTouchManager->SetJewha();
  gameObject().SetActive(false);
}

void GetBoxPop::bosuk_gain() {
  PlaySound(scene(), "clear");
  GameVar.bosuk += aFishManager ? aFishManager->GetReward_Bosuk_GiftGox() : 0;
  Close();
}

void GetBoxPop::bosuk_gain_ads() {
  // Set before the request, so the kind of reward is already on record when the video starts.
  GameVar.ads_reward_sort = AdsManager::kGiftBoxGems;
  if (aAdsManager) aAdsManager->ShowRewardedVideo();
}

void GetBoxPop::GetGiftBoxBosuk() {
  if (aTouchManager) aTouchManager->AlertSuccess(4);
  PlaySound(scene(), "clear");
  GameVar.bosuk += kVideoGems;
  Close();
  GameVar.Save();
}

void GetBoxPop::coin_gain() {
  PlaySound(scene(), "clear");
  GameVar.coin += coin_amount_;
  Close();
  GameVar.Save();
}

void GetBoxPop::coin_gain_ads() { GetGiftBoxCoin(); }

void GetBoxPop::GetGiftBoxCoin() {
  if (aTouchManager) aTouchManager->AlertSuccess(4);
  PlaySound(scene(), "clear");
  // Five times the stored sum: with 200 on the panel, 1000 is added.
  GameVar.coin += coin_amount_ * 5;
  Close();
  GameVar.Save();
}

}  // namespace tolm
