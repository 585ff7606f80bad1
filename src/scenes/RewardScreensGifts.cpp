// The gift-box reward popup, the free-gem offer and the advertising component with the house ads.
#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/RewardScreens.h"
#include "screens/ScreenKit.h"
#include "shell/AdsManager.h"
#include "shell/FreeBosukPop.h"
#include "shell/GetBoxPop.h"
#include "shell/UIManager.h"

namespace tolm {

namespace {

// Length of a house video when the scene's services carry no build settings.
constexpr float kDefaultVideoSeconds = 15;
constexpr Vec2 kOfferButton{210, 76};

// One offer of the gift-box popup: a currency picture with its amount and two buttons.
GameObject& Offer(GameObject& panel, const char* name, const char* picture, Text*& amount,
                  Text*& yes, const char* yes_op, Text*& no, const char* no_op, GameObject& pop) {
  // `amount`, `yes` and `no` are references to the popup's own fields, so building the offer also
  // connects it. The captions are left for the popup to set. Both buttons call the popup itself,
  // not the HUD manager.
  GameObject& offer = kit::Node(panel, name, {0, 0});
  kit::Image(offer, "img", picture, {-40, 40}, {72, 72});
  amount = &kit::Label(offer, "amount_txt", "", {40, 40},
                       {.size = 40, .align = TextAlign::Left, .bold = true, .outline = true});
  yes = &CaptionButton(offer, "yes", {-120, -100}, kOfferButton, &pop, yes_op);
  no = &CaptionButton(offer, "no", {120, -100}, kOfferButton, &pop, no_op);
  return offer;
}

void BuildGiftBoxPopup(LifeSceneParts& parts, AdsManager& ads) {
  // No close call is given: the popup is left through the buttons of its offers.
  GameObject& root = RewardScreen(parts, "GiftBoxRewardPop", true, nullptr);
  parts.ui->GiftBoxRewardPop = &root;
  auto& pop = root.AddComponent<GetBoxPop>();
  GameObject& panel = *root.FindChild("panel");
  if (GameObject* title = root.FindChild("panel/title_txt")) LanguageText(*title, "선물상자", "Gift Box");
  // The coin and gem offers lie at the same place in the panel and are both active after building,
  // so the popup has to hide one of them before it is shown.
  pop.coin_obj = &Offer(panel, "coin_obj", "coin", pop.coin_rewerd_txt, pop.yes_txt, "coin_gain",
                        pop.no_txt, "coin_gain_ads", root);
  pop.bosuk_obj = &Offer(panel, "bosuk_obj", "gem", pop.bosuk_rewerd_txt, pop.yes_1_txt,
                         "bosuk_gain", pop.no_1_txt, "bosuk_gain_ads", root);
  // The popup and the advertising component point at each other: the "ads" buttons need a way to
  // start a video, and its outcome needs a way back.
  pop.aAdsManager = &ads;
  ads.aGetBoxPop = &pop;
}

void BuildFreeGemPopup(LifeSceneParts& parts) {
  // The close button and the "no" button below use the same call, FreeBosuk_x, so both ways of
  // declining end alike.
  GameObject& root = RewardScreen(parts, "FreeBosukPop", true, "FreeBosuk_x");
  parts.ui->FreeBosukPop = &root;
  auto& pop = root.AddComponent<FreeBosukPop>();
  GameObject& panel = *root.FindChild("panel");
  // The title is optional in the frame, while "panel" above must exist.
  if (GameObject* title = root.FindChild("panel/title_txt")) {
    pop.title_txt = title->GetComponent<Text>();
    pop.title_txt->fontSize = 28;  // the English title is long; it must clear the close button
  }
  kit::Image(panel, "gem", "icon_gem", {-90, 50}, {72, 72});
  pop.title__1_txt = &kit::Label(panel, "reward_txt", "", {-40, 50},
                                 {.size = 32, .align = TextAlign::Left, .bold = true, .outline = true});
  // Unlike the gift box, this popup sends its answers to the HUD manager.
  GameObject* ui = &parts.ui->gameObject();
  pop.yes_txt = &CaptionButton(panel, "yes", {-120, -100}, kOfferButton, ui, "FreeBosuk_ok");
  pop.no_txt = &CaptionButton(panel, "no", {120, -100}, kOfferButton, ui, "FreeBosuk_x");
}

AdsManager& BuildAdvertising(LifeSceneParts& parts) {
  // The object is created in the scene itself, not under a popup, so hiding a popup does not
  // switch advertising off.
  GameObject& object = parts.scene->CreateObject("AdsManager");
  auto& ads = object.AddComponent<AdsManager>();
  const BuildSettings* settings = parts.scene->services().settings;
  // The settings pointer may be null; the default length is used then.
  const float seconds = settings ? settings->ads.house_video_seconds : kDefaultVideoSeconds;
  ads.aUIManager = parts.ui;
  // The house ads take the banner's place and size from the HUD layout, 5 nearer the viewer than
  // the banner's own depth.
  ads.UseHouseAds(hud::kBanner.center, hud::kBanner.size, hud::kBannerZ - 5, seconds);
  parts.ui->aAdsManager = &ads;
  return ads;
}

}  // namespace

void BuildGiftScreens(LifeSceneParts& parts) {
  // Advertising comes first because the gift-box popup is linked to it while being built.
  AdsManager& ads = BuildAdvertising(parts);
  BuildGiftBoxPopup(parts, ads);
  BuildFreeGemPopup(parts);
}

}  // namespace tolm
