#pragma once
// The upgrade screen: ten rows, each bought one level at a time or, on seven money rows, in an
// automatic run of 49 or 99 levels at 0.05 s. Rows are data (UpgradeRows.h); the numbered
// operations the buttons call (Uprade_N, AutoUprade_N_50, ...) are messages on this component.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "screens/UpgradeRows.h"

namespace tolm {

class BGManager;
class Sprite;
class Text;
class TouchManager;
class UIManager;

class UpgradePop : public Component {
 public:
  // What the scene gives each row, and the row's state.
  struct Row {
    Sprite* upgrade_btn_img = nullptr;      // single upgrade
    Sprite* upgrade_btn_50_img = nullptr;   // x50 (rows with auto buttons)
    Sprite* upgrade_btn_100_img = nullptr;  // x100
    Text* lv_txt = nullptr;
    Text* explain_txt = nullptr;  // row 1: the consumption line
    Text* value_txt = nullptr;
    Text* price_txt = nullptr;
    Text* hit_txt = nullptr;      // the x50 label
    Text* hit_100_txt = nullptr;  // the x100 label
    uint64_t price = 0;           // cached by the row's refresh; what a purchase compares and takes
    bool AUTO_ING = false;
    int32_t index = 0;  // ticks left in an automatic run
  };

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  BGManager* aBGManager = nullptr;
  Text* title_txt = nullptr;
  std::array<Row, kUpgradeRows + 1> rows{};  // 1..10; index 0 unused

  void Awake() override;      // finds the managers, answers the buttons' operations
  void OnEnable() override;   // tints and texts in the display language
  void OnDisable() override;  // the HUD's upgrade badge is checked again

  // Single upgrade; rows 1-3, 5-7 and 9 ignore it while any automatic run is going.
  void Uprade(int n);
  // One purchase attempt: the first refusal shows its alert (and ends the row's run).
  void Uprade_Logic(int n);
  // Starts an automatic run of `count` ticks (50 or 100) on an auto-run row.
  void AutoUprade(int n, int32_t count);
  // One tick of a running automatic run.
  void AutoUprade_start(int n);
  // Ends a row's run: single and x50 buttons back, x100 stays hidden, every tick cancelled.
  void End_AutoUprade(int n);
  // Tints the row's buttons by whether it is affordable.
  void CheckUpgradeEnable(int n);
  void CheckUpgradeEnable_All();
  // Writes the row's four texts (Korean or English) and caches its price.
  void Refresh(int n, bool korean);

  bool AnyAutoRun() const;
  // The invocation name of row n's tick.
  static std::string TickName(int n);

 private:
  void ShowButtons(int n, bool single_and_50, bool x100);
  bool Pay(const UpgradeRow& rule, uint64_t price);
  void AfterPurchase(const UpgradeRow& rule);
};

}  // namespace tolm
