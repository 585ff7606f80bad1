// The HUD manager's reward services: the free-gem offer and its countdown, the coupon check, and
// the ranking screen with the leaderboard report.
#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/app/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/services/GameServices.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "platform/ui/TextField.h"
#include "play/TouchManager.h"
#include "shell/AdsManager.h"
#include "shell/Coupons.h"
#include "shell/RankPop.h"
#include "shell/RankRows.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

// A null object is skipped, so the button handlers below can run in a scene that lacks a popup.
void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// InvokeRepeating, IsInvoking and CancelInvoke find the countdown by this one name. A different
// spelling in one of them would leave the timer unguarded or unstoppable.
constexpr const char* kTimerName = "free_bosuk_timer";

}  // namespace

// ---- free gems ----

void UIManager::FreeBosuk() {
  PlaySound(scene(), "button");
  // While a countdown runs, the button only makes its sound and the offer stays shut.
  if (!GameVar.FREE_BOSUK_COUNING) Show(FreeBosukPop, true);
}

void UIManager::FreeBosuk_x() {
  PlaySound(scene(), "button");
  Show(FreeBosukPop, false);
}

void UIManager::FreeBosuk_ok() {
  // ShowRewardedVideo takes no argument, so the kind of reward travels in GameVar and has to be
  // set before the call.
  GameVar.ads_reward_sort = AdsManager::kFreeGems;
  if (aAdsManager) aAdsManager->ShowRewardedVideo();
}

void UIManager::GetFreeGem() {
  if (aTouchManager) aTouchManager->AlertSuccess(4);
  PlaySound(scene(), "clear");
  GameVar.bosuk += GameVar.free_gem_num;
  if (aTouchManager) aTouchManager->SetJewha();
  Show(FreeBosukPop, false);
  StartFreeBosukCount();
  // The save comes last so that the new gems and the started countdown are stored together.
  GameVar.Save();
}

void UIManager::StartFreeBosukCount() {
  // A second repeating timer would take off two seconds per second, so a running one is left
  // alone.
  if (IsInvoking(kTimerName)) return;
  // A countdown restored from the saved game keeps its seconds.
  if (GameVar.free_bosuk_time == 0) GameVar.free_bosuk_time = set_time;
  GameVar.FREE_BOSUK_COUNING = true;
  // The first tick comes after one second. The full time is therefore written below at once, or
  // the label would stay stale until then.
  InvokeRepeating(kTimerName, [this] { free_bosuk_timer(); }, 1, 1);
  min = GameVar.free_bosuk_time / 60;
  sec = GameVar.free_bosuk_time % 60;
  if (free_timer_txt) free_timer_txt->text = std::to_string(min) + " : " + std::to_string(sec);
}

// Takes one second off and redraws the label. From 125 the count goes to 124, so min is 2, sec is
// 4 and the text reads "2 : 04".
void UIManager::free_bosuk_timer() {
  GameVar.free_bosuk_time -= 1;
  min = GameVar.free_bosuk_time / 60;
  sec = GameVar.free_bosuk_time % 60;
  const std::string pad = sec >= 0 && sec < 10 ? " : 0" : " : ";
  if (free_timer_txt) free_timer_txt->text = std::to_string(min) + pad + std::to_string(sec);
  if (GameVar.free_bosuk_time <= 0) {
    GameVar.FREE_BOSUK_COUNING = false;
    // The time is refilled for the next offer, and clearing the flag lets FreeBosuk open the popup
    // again. The label set below replaces the "0 : 00" just written.
    GameVar.free_bosuk_time = set_time;
    if (free_timer_txt) free_timer_txt->text = GameVar.nara == "Korean" ? "무료보석" : "Free Gem";
    CancelInvoke(kTimerName);
  }
}

// ---- coupons ----

std::string UIManager::GetChar(const std::string& c) const {
  const BuildSettings* s = scene().services().settings;
  return s ? DailyCodeChar(c, s->daily_code) : std::string();
}

std::string UIManager::GetTodayCode() const {
  const BuildSettings* s = scene().services().settings;
  return s ? DailyCode(LocalCalendar().Today(), s->daily_code) : std::string();
}

void UIManager::Btn_Cupon() {
  const BuildSettings* s = scene().services().settings;
  const std::string typed = aTxtInputNickname ? aTxtInputNickname->text() : std::string();
  // Both possible answers are matched in one call, and the result also carries the key under which
  // use of the coupon is recorded.
  const CouponMatch match = MatchCoupon(typed, s ? s->coupon_word : std::string(), GetTodayCode());
  if (match.kind == CouponKind::None) {
    Show(CuponPop, false);
    return;
  }
  TamperStore* store = GameVarRecord::AttachedStore();
  if (!store) {
    LogError("coupon not accepted: no store to record it in");
    Show(CuponPop, false);
    return;
  }
  PrefStore& plain = store->Plain();
  // Any value but zero under the coupon's key means it was used before.
  if (plain.GetInt(match.key) != 0) {
    Alert("사용한 쿠폰입니다!");
    Show(CuponPop, false);
    return;
  }
  // A coupon that cannot be recorded is not accepted, or it could be used again and again.
  if (!plain.SetInt(match.key, 1)) {
    Show(CuponPop, false);
    return;
  }
  PlaySound(scene(), "clear");
  // Gems are paid only for the daily kind. Another match is still recorded above and reaches the
  // save below.
  if (match.kind == CouponKind::Daily) {
    GameVar.bosuk += day_cupon_bosuk;
    if (aTouchManager) aTouchManager->SetJewha();
    AlertSuccess("보석 " + std::to_string(day_cupon_bosuk) + "개 지급!");
  }
  if (!GameVar.debug) GameVar.Save();
  Show(CuponPop, false);
}

// ---- ranking ----

void UIManager::Rank() {
  if (!OpenTopScreen(RankPop)) return;
  // Inside this class the member RankPop hides the type of the same name, so the type needs its
  // namespace.
  auto* pop = RankPop ? RankPop->GetComponent<tolm::RankPop>() : nullptr;
  if (!pop) return;
  if (!pop->SignedIn()) {
    pop->not_login();
  } else {
    Report();
    pop->ok_login();
  }
}

void UIManager::x_Rank() { CloseScreen(RankPop); }

void UIManager::Report() {
  GameServices* services = scene().services().game_services;
  const BuildSettings* s = scene().services().settings;
  // Report checks the sign-in itself and so does not depend on Rank having done it.
  if (!services || !s || !services->IsSignedIn()) return;
  // The row number picks both the leaderboard and the value sent to it, so kRankRowInfo and
  // RankRecord must agree on the order of rows.
  for (int row = 0; row < kRankRows; ++row)
    services->ReportScore(s->leaderboard_ids[kRankRowInfo[static_cast<size_t>(row)].board],
                          RankRecord(GameVar, row));
}

}  // namespace tolm
