/*
 * Routes HUD operations, registered by name in Awake, to methods that show and hide screen
 * objects. Bottom-bar tabs switch freely among five screens, while top screens such as the map go
 * through OpenTopScreen, which refuses when isPopup finds a screen shown. StorePop can be opened
 * by either route, and both carry BannerZon along with it. Whether a screen is open is read from
 * the object's own active state, not from a separate flag. Start looks up the managers by tag and
 * sets the two repeating badge checks going.
 */
#include "shell/UIManager.h"

#include <array>

#include "platform/core/Scene.h"
#include "play/TouchManager.h"
#include "screens/MissionRules.h"
#include "screens/ScreenKit.h"
#include "shell/PinchZoom.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"
#include "world/FishManager.h"

namespace tolm {

namespace {

// An unassigned screen counts as closed, so a scene may leave one out.
bool Shown(const GameObject* object) {
  return object && object->activeSelf();
}
using kit::SetShown;

// The order must match the `screens` array in hadan_button, which uses the index found here;
// kStoreTab is the position of "store".
constexpr std::array<const char*, 5> kBottomKeys = {"info", "upgrade", "dogu", "item", "store"};
constexpr size_t kStoreTab = 4;

}  // namespace

UIManager::UIManager() = default;

void UIManager::Awake() {
  AnswerText("hadan_button", [this](const std::string& s) { hadan_button(s); });
  Answer("hadan_button_x", [this] { hadan_button_x(); });
  Answer("mission", [this] { mission(); });
  Answer("x_mission", [this] { x_mission(); });
  Answer("map", [this] { map(); });
  Answer("x_map", [this] { x_map(); });
  Answer("select_deep", [this] { select_deep(); });
  Answer("x_select_deep", [this] { x_select_deep(); });
  Answer("env", [this] { env(); });
  Answer("x_env", [this] { x_env(); });
  Answer("jaehwa_plus", [this] { jaehwa_plus(); });
  Answer("x_jaehwa_plus", [this] { x_jaehwa_plus(); });
  Answer("Rank", [this] { Rank(); });
  Answer("x_Rank", [this] { x_Rank(); });
  Answer("cupon", [this] { cupon(); });
  Answer("x_cupon", [this] { x_cupon(); });
  Answer("FreeBosuk", [this] { FreeBosuk(); });
  Answer("FreeBosuk_x", [this] { FreeBosuk_x(); });
  Answer("FreeBosuk_ok", [this] { FreeBosuk_ok(); });
  Answer("Btn_Cupon", [this] { Btn_Cupon(); });
  // Only the exact text "true" opens the panel; any other text closes it.
  AnswerText("item_show", [this](const std::string& s) { item_show(s == "true"); });
}

void UIManager::Start() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aBGManager = scene().FindComponentWithTag<BGManager>(tags::kBGManager);
  aFishManager = scene().FindComponentWithTag<FishManager>(tags::kFishManager);
  // A message object already assigned is kept. Otherwise the touch manager's is shared, which is
  // why that manager is looked up first.
  if (!MomentMessagePopObj && aTouchManager)
    MomentMessagePopObj = aTouchManager->MomentMessagePopObj;
  // The IsInvoking tests keep a check that is already scheduled from being scheduled twice.
  if (!IsInvoking("check_mission_isreward"))
    InvokeRepeating(
        "check_mission_isreward", [this] { check_mission_isreward(); }, 2, 10);
  if (!IsInvoking("check_upgrade_enable"))
    InvokeRepeating(
        "check_upgrade_enable", [this] { check_upgrade_enable(); }, 2, 10);
  if (GameVar.FREE_BOSUK_COUNING) StartFreeBosukCount();
}

// CuponPop is not in this list, so an open coupon popup does not stop a top screen from opening.
bool UIManager::isPopup() const {
  for (const GameObject* screen :
       {InfoPop, UpgradePop, DoguPop, ItemPop, StorePop, MissionPop, EnvPop, GiftBoxRewardPop,
        RankPop, MapPop, FreeBosukPop, SelectDeepPop})
    if (Shown(screen)) return true;
  return false;
}

void UIManager::hadan_button(const std::string& s) {
  PlaySound(scene(), "button");
  const std::array<GameObject*, 5> screens = {InfoPop, UpgradePop, DoguPop, ItemPop, StorePop};
  size_t tab = 0;
  while (tab < kBottomKeys.size() && s != kBottomKeys[tab]) ++tab;
  if (tab == kBottomKeys.size()) return;
  // Read before the loop hides the screens. Going from the store to "item" finds it true and hides
  // BannerZon; going from "info" to "item" leaves the banner as it was.
  const bool store_was_open = Shown(StorePop);
  for (size_t i = 0; i < screens.size(); ++i)
    if (i != tab) SetShown(screens[i], false);
  SetShown(screens[tab], !Shown(screens[tab]));
  // Clears the badge whether the tab opened or closed the screen; check_upgrade_enable can show it
  // again once the screen is hidden.
  if (s == "upgrade") SetShown(Upgrade_Bet_Obj, false);
  // BannerZon follows the exchange screen whenever a tab changes it, not only the store tab: a
  // banner left over the action buttons would cover them.
  if (tab == kStoreTab || store_was_open) SetBanner(Shown(StorePop));
}

void UIManager::hadan_button_x() {
  PlaySound(scene(), "button");
  const bool store_was_open = Shown(StorePop);
  for (GameObject* screen : {InfoPop, UpgradePop, DoguPop, ItemPop, StorePop})
    SetShown(screen, false);
  // The banner is touched only if the store was open, because the mission screen shows it too.
  if (store_was_open) SetBanner(false);
}

// The test comes before the sound so that a refused opening is silent. The result lets mission and
// jaehwa_plus show the banner only when their screen really opened.
bool UIManager::OpenTopScreen(GameObject* screen) {
  if (isPopup()) return false;
  PlaySound(scene(), "button");
  SetShown(screen, true);
  return true;
}

void UIManager::CloseScreen(GameObject* screen) {
  PlaySound(scene(), "button");
  SetShown(screen, false);
}

void UIManager::SetBanner(bool shown) {
  SetShown(BannerZon, shown);
}

void UIManager::mission() {
  if (OpenTopScreen(MissionPop)) SetBanner(true);
}

void UIManager::x_mission() {
  PlaySound(scene(), "button");
  // Rewards may have been claimed while the screen was open, so the badge is brought up to date
  // now rather than at the next repeat.
  check_mission_isreward();
  SetShown(MissionPop, false);
  SetBanner(false);
}

void UIManager::map() {
  OpenTopScreen(MapPop);
}
void UIManager::x_map() {
  CloseScreen(MapPop);
}
void UIManager::select_deep() {
  OpenTopScreen(SelectDeepPop);
}
void UIManager::x_select_deep() {
  CloseScreen(SelectDeepPop);
}
void UIManager::env() {
  OpenTopScreen(EnvPop);
}
void UIManager::x_env() {
  CloseScreen(EnvPop);
}

void UIManager::jaehwa_plus() {
  if (OpenTopScreen(StorePop)) SetBanner(true);
}

void UIManager::x_jaehwa_plus() {
  CloseScreen(StorePop);
  SetBanner(false);
}

void UIManager::cupon() {
  PlaySound(scene(), "button");
  SetShown(CuponPop, true);
}

void UIManager::x_cupon() {
  CloseScreen(CuponPop);
}

void UIManager::OpenGiftBox() {
  PlaySound(scene(), "gift_open");
  SetShown(GiftBoxRewardPop, true);
}

void UIManager::item_show(bool s) {
  // Returns before the look changes, so the toggle and the panel stay in step.
  if (aBGManager && aBGManager->isMeOutofWater()) return;
  if (ItemShowBtn) {
    SetShown(ItemShowBtn->FindChild("a"), s);
    SetShown(ItemShowBtn->FindChild("b"), !s);
  }
  if (aBGManager) aBGManager->ItemBtnShow(s);
}

// Changes the look without calling ItemBtnShow, so isItemBtnOpen reports true afterwards whatever
// the panel is doing.
void UIManager::item_show_btn_orizin() {
  if (!ItemShowBtn) return;
  SetShown(ItemShowBtn->FindChild("a"), true);
  SetShown(ItemShowBtn->FindChild("b"), false);
}

// Reads the toggle's look rather than the panel; without a toggle object the answer is false.
bool UIManager::isItemBtnOpen() const {
  return ItemShowBtn && Shown(ItemShowBtn->FindChild("a"));
}

void UIManager::zoom_in() {
  if (aPinchZoom) aPinchZoom->Zoom_in();
}

void UIManager::zoom_out() {
  if (aPinchZoom) aPinchZoom->Zoom_out();
}

void UIManager::Alert(const std::string& s) {
  ShowMessage("not_money", s);
}
void UIManager::AlertSuccess(const std::string& s) {
  ShowMessage("clear", s);
}

void UIManager::ShowMessage(const char* sound, const std::string& s) {
  // Played before the null test, so the sound is heard even when there is no message object.
  PlaySound(scene(), sound);
  if (!MomentMessagePopObj) return;
  // Hidden and shown again, so that a message still on screen starts its display over.
  MomentMessagePopObj->SetActive(false);
  MomentMessagePopObj->SetActive(true);
  MomentMessagePopObj->SendMessage("SetText", s);
}

void UIManager::check_mission_isreward() {
  // The missions with a slot only: mission 38 has nothing to claim from.
  SetShown(Mission_Bet_Obj, AnySlotMissionClaimable(GameVar));
}

void UIManager::check_upgrade_enable() {
  // Leaves the badge untouched while the upgrade screen is shown; otherwise a repeat would bring
  // back the badge that hadan_button has just hidden.
  if (Shown(UpgradePop)) return;
  // One available upgrade of the three is enough to show the badge.
  SetShown(Upgrade_Bet_Obj, GameVar.CheckUpgrade_1_Enable() || GameVar.CheckUpgrade_2_Enable() ||
                                GameVar.CheckUpgrade_3_Enable());
}

}  // namespace tolm
