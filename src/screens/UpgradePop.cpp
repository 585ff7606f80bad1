/*
 * Sells upgrade levels from a numbered table of rows and keeps the screen's texts and tints in
 * step with what the player owns. Button messages bound in Awake reach Uprade or AutoUprade, and
 * both lead to Uprade_Logic, which tests the cap and the price, takes the payment, raises the
 * level and refreshes the screen. Refresh must have run for a row before it is bought, because the
 * price it caches is the one compared and charged.
 */
#include "screens/UpgradePop.h"

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "screens/ScreenKit.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

namespace {
void ShowButton(Sprite* face, bool shown) {
  if (face) face->gameObject().SetActive(shown);
}
}  // namespace

std::string UpgradePop::TickName(int n) {
  return "AutoUprade_" + std::to_string(n) + "_start";
}

void UpgradePop::Awake() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  aBGManager = scene().FindComponentWithTag<BGManager>(tags::kBGManager);
  for (int n = 1; n <= kUpgradeRows; ++n) {
    const std::string row = std::to_string(n);
    // n is captured by value because the answers outlive the loop. Row 3, for example, is bound as
    // Uprade_3, AutoUprade_3_50 and AutoUprade_3_100; a gem row gets only the first.
    Answer("Uprade_" + row, [this, n] { Uprade(n); });
    if (!UpgradeRowOf(n).auto_run) continue;
    Answer("AutoUprade_" + row + "_50", [this, n] { AutoUprade(n, 50); });
    Answer("AutoUprade_" + row + "_100", [this, n] { AutoUprade(n, 100); });
  }
  kit::OnLanguageChangeWhileShown(*this, [this] { OnEnable(); });
}

void UpgradePop::OnEnable() {
  CheckUpgradeEnable_All();
  const bool korean = kit::Korean();
  kit::Write(title_txt, korean ? "능력강화" : "Upgrade");
  for (int n = 1; n <= kUpgradeRows; ++n) {
    kit::Write(rows[n].hit_txt, korean ? "50연타" : "50 hit");
    kit::Write(rows[n].hit_100_txt, korean ? "100연타" : "100 hit");
    Refresh(n, korean);
  }
}

void UpgradePop::OnDisable() {
  // Not while the scene is taken down: the HUD may already be gone.
  if (!gameObject().destroyed() && aUIManager) aUIManager->check_upgrade_enable();
}

bool UpgradePop::AnyAutoRun() const {
  for (const Row& row : rows)
    if (row.AUTO_ING) return true;
  return false;
}

void UpgradePop::Uprade(int n) {
  if (UpgradeRowOf(n).auto_run && AnyAutoRun()) return;
  Uprade_Logic(n);
}

void UpgradePop::Uprade_Logic(int n) {
  const UpgradeRow& rule = UpgradeRowOf(n);
  Row& row = rows[n];
  // The cap is asked first, so a capped row reports its cap even when the player is also short. A
  // balance equal to the price is enough: 100 coins buy at 100, while 99 give alert 7; too few
  // gems give alert 4.
  int alert = rule.capped();
  if (alert == 0) {
    const bool short_of_it = rule.currency == Currency::Money
                                 ? GameVar.coin < row.price
                                 : GameVar.bosuk < static_cast<int32_t>(row.price);
    if (short_of_it) alert = rule.currency == Currency::Money ? 7 : 4;
  }
  if (alert != 0) {
    if (aTouchManager) aTouchManager->Alert(alert);
    // A refused run has to stop here, or each later tick would raise the alert again.
    if (rule.auto_run) End_AutoUprade(n);
    return;
  }
  PlaySound(scene(), "alert");
  if (rule.currency == Currency::Money)
    GameVar.coin -= row.price;
  else
    GameVar.bosuk -= static_cast<int32_t>(row.price);
  rule.raise();
  AfterPurchase(rule);
  // Follows raise() so that the cached price is the new level's, which the next tick of a run
  // charges. All rows are then tinted again because they draw on the same two balances.
  Refresh(n, kit::Korean());
  CheckUpgradeEnable_All();
}

void UpgradePop::AfterPurchase(const UpgradeRow& rule) {
  switch (rule.refresh) {
    case HudRefresh::Stock:
      if (aTouchManager) aTouchManager->SetJaksalMess();
      break;
    case HudRefresh::Oxygen:
      if (aBGManager) aBGManager->Set_O2();
      break;
    case HudRefresh::Storage:
      if (aBGManager) aBGManager->CheckSheepCapa();
      break;
    case HudRefresh::None:
      break;
  }
  // Runs for every row, including those with HudRefresh::None.
  if (aTouchManager) aTouchManager->SetJewha();
}

void UpgradePop::AutoUprade(int n, int32_t count) {
  if (AnyAutoRun()) return;
  ShowButtons(n, false, false);
  const std::string tick = TickName(n);
  if (IsInvoking(tick)) return;
  rows[n].AUTO_ING = true;
  rows[n].index = count;
  // With a count of 50, ticks 1 to 49 try a purchase and tick 50 ends the run, about 2.5 s after
  // the press.
  InvokeRepeating(
      tick, [this, n] { AutoUprade_start(n); }, 0.05f, 0.05f);
}

void UpgradePop::AutoUprade_start(int n) {
  // Counted down before the test: a run of 50 buys at most 49 levels.
  if (--rows[n].index <= 0)
    End_AutoUprade(n);
  else
    Uprade_Logic(n);
}

void UpgradePop::End_AutoUprade(int n) {
  ShowButton(rows[n].upgrade_btn_img, true);
  ShowButton(rows[n].upgrade_btn_50_img, true);
  CheckUpgradeEnable_All();
  rows[n].index = 0;
  rows[n].AUTO_ING = false;
  // Without a name this cancels every timed call of the component, not just row n's. That fits as
  // long as AutoUprade refuses a second run while one is going.
  CancelInvoke();
}

void UpgradePop::ShowButtons(int n, bool single_and_50, bool x100) {
  ShowButton(rows[n].upgrade_btn_img, single_and_50);
  ShowButton(rows[n].upgrade_btn_50_img, single_and_50);
  ShowButton(rows[n].upgrade_btn_100_img, x100);
}

void UpgradePop::CheckUpgradeEnable(int n) {
  // Only the colour changes, so a press on a grey button still reaches Uprade_Logic, which decides
  // by its own tests.
  const Color color = UpgradeRowOf(n).affordable() ? kit::kAffordable : kit::kUnaffordable;
  kit::Tint(rows[n].upgrade_btn_img, color);
  kit::Tint(rows[n].upgrade_btn_50_img, color);
  kit::Tint(rows[n].upgrade_btn_100_img, color);
}

void UpgradePop::CheckUpgradeEnable_All() {
  for (int n = 1; n <= kUpgradeRows; ++n) CheckUpgradeEnable(n);
}

void UpgradePop::Refresh(int n, bool korean) {
  const UpgradeRow& rule = UpgradeRowOf(n);
  Row& row = rows[n];
  row.price = rule.price();
  kit::Write(row.lv_txt, (korean ? rule.label_ko : rule.label_en) + std::to_string(rule.level()));
  kit::Write(row.explain_txt, rule.explanation(korean));
  kit::Write(row.value_txt, rule.value(korean));
  kit::Write(row.price_txt, FormatThousands(row.price));
}

}  // namespace tolm
