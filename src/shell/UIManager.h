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

  void Start() override;

  bool isPopup() const;  // any of the twelve screens shown
  void hadan_button(const std::string& s);
  void hadan_button_x();
  void mission();
  void x_mission();
  void map();
  void x_map();
  void select_deep();
  void x_select_deep();
  void env();
  void x_env();
  void jaehwa_plus();
  void x_jaehwa_plus();
  void Rank();
  void x_Rank();
  void cupon();
  void x_cupon();
  void FreeBosuk();
  void FreeBosuk_x();
  void FreeBosuk_ok();
  void OpenGiftBox();
  void item_show(bool s);
  void item_show_btn_orizin();
  bool isItemBtnOpen() const;
  void zoom_in();
  void zoom_out();
  void Alert(const std::string& s);
  void AlertSuccess(const std::string& s);
  void check_mission_isreward();
  void check_upgrade_enable();
  void StartFreeBosukCount();
  void free_bosuk_timer();
  void GetFreeGem();
  void Btn_Cupon();
  std::string GetTodayCode() const;
  std::string GetChar(const std::string& c) const;
  void Report();
  void ReportScore() {}

 private:
  void ShowMessage(const char* sound, const std::string& s);
  bool OpenTopScreen(GameObject* screen);  // false (and silent) while a screen is open
  void CloseScreen(GameObject* screen);
};

}  // namespace tolm
