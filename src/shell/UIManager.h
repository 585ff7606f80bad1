#pragma once
// The HUD manager: opens and closes every screen, answers whether one is open, keeps the mission
// and upgrade badges current, switches the item-panel toggle, forwards the zoom, shows free-text
// messages, and hosts the free-gem countdown, the coupon check and the leaderboard report.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class AdsManager;
class BGManager;
class FishManager;
class GameObject;
class PinchZoom;
class Text;
class TextField;
class TouchManager;

class UIManager : public Component {
 public:
  UIManager();

  AdsManager* aAdsManager = nullptr;  // scene
  TouchManager* aTouchManager = nullptr;
  BGManager* aBGManager = nullptr;
  FishManager* aFishManager = nullptr;

  // scene objects
  GameObject* MomentMessagePopObj = nullptr;
  GameObject* CuponPop = nullptr;
  GameObject* Mission_Bet_Obj = nullptr;
  GameObject* Upgrade_Bet_Obj = nullptr;
  GameObject* InfoPop = nullptr;
  GameObject* UpgradePop = nullptr;
  GameObject* DoguPop = nullptr;
  GameObject* ItemPop = nullptr;
  GameObject* StorePop = nullptr;
  GameObject* GiftBoxRewardPop = nullptr;
  GameObject* MissionPop = nullptr;
  GameObject* EnvPop = nullptr;
  GameObject* RankPop = nullptr;
  GameObject* MapPop = nullptr;
  GameObject* SelectDeepPop = nullptr;
  GameObject* BannerZon = nullptr;
  PinchZoom* aPinchZoom = nullptr;
  GameObject* ItemShowBtn = nullptr;  // children "a" (open look) and "b" (closed look)
  GameObject* FreeBosukPop = nullptr;
  int32_t set_time = 180;
  int32_t min = 0, sec = 0;
  Text* free_timer_txt = nullptr;
  TextField* aTxtInputNickname = nullptr;
  int32_t day_cupon_key = 20, day_cupon_bosuk = 5;

  void Awake() override;  // answers the HUD buttons' operations by name
  void Start() override;  // finds the managers, starts the badge checks, resumes the free gems

  bool isPopup() const;  // any of the twelve screens shown, tested in their order
  // A bottom-bar tab ("info", "upgrade", "dogu", "item", "store"): toggles its screen, closes the
  // other four; any other key only plays the sound.
  void hadan_button(const std::string& s);
  void hadan_button_x();  // closes all five bottom-bar screens
  // Top screens: opening does nothing (not even a sound) while any screen is open; the x_
  // operations play "button" and hide their screen.
  void mission();
  void x_mission();  // re-checks the mission badge, hides the screen and BannerZon
  void map();
  void x_map();
  void select_deep();
  void x_select_deep();
  void env();
  void x_env();
  void jaehwa_plus();    // the exchange screen, with BannerZon
  void x_jaehwa_plus();  // hides the exchange screen and BannerZon
  void Rank();           // the ranking screen (opening steps with the ranking)
  void x_Rank();
  void cupon();  // the coupon popup, without the open-screen test
  void x_cupon();
  void FreeBosuk();     // the free-gem offer, unless its countdown runs
  void FreeBosuk_x();   // closes the offer
  void FreeBosuk_ok();  // asks for the rewarded video of the free gems
  void OpenGiftBox();   // sound "gift_open", shows the gift-box reward popup
  // Opens (true) or closes the item panel and switches the toggle's look; nothing at the surface.
  void item_show(bool s);
  void item_show_btn_orizin();              // the toggle's open look, the panel untouched
  bool isItemBtnOpen() const;               // the toggle shows its open look
  void zoom_in();                           // the wide camera view
  void zoom_out();                          // the normal camera view
  void Alert(const std::string& s);         // failure message: sound "not_money", then s
  void AlertSuccess(const std::string& s);  // success message: sound "clear", then s
  void check_mission_isreward();     // the mission badge: shown while a mission can be claimed
  void check_upgrade_enable();       // the upgrade badge, unless the upgrade screen is shown
  void StartFreeBosukCount();        // starts or resumes the free-gem countdown
  void free_bosuk_timer();           // one second of the countdown
  void GetFreeGem();                 // pays the free gems and starts the countdown
  void Btn_Cupon();                  // checks the typed coupon
  std::string GetTodayCode() const;  // the day's coupon code
  std::string GetChar(const std::string& c) const;  // one digit of the code as its character
  void Report();                                    // sends the six records to the leaderboards
  void ReportScore() {}                             // does nothing

 private:
  void ShowMessage(const char* sound, const std::string& s);
  bool OpenTopScreen(GameObject* screen);  // false (and silent) while a screen is open
  void CloseScreen(GameObject* screen);
  void SetBanner(bool shown);
};

}  // namespace tolm
