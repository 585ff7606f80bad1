// The automatic player at the surface: one round of errands per stay, each through its screen --
// missions, the free gems, upgrades, a tool, a heritage item -- and then the dive button.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/AutoPlayer.h"
#include "screens/DoguLines.h"
#include "screens/HeritageItems.h"
#include "screens/MissionPop.h"
#include "screens/MissionRules.h"
#include "screens/UpgradeRows.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "world/BGManager.h"
#include "world/O2Timer.h"

namespace tolm {

namespace {

uint64_t ToolKindOf(int line) {
  return GameVar.*DoguLineOf(line).kind;
}

}  // namespace

void AutoPlayer::AtSurface() {
  if (HandleGiftPopup()) return;
  for (;;) {
    bool acted = false;
    switch (errand_) {
      case Errand::Missions:
        acted = ClaimMissions();
        break;
      case Errand::FreeGems:
        acted = TakeFreeGems();
        break;
      case Errand::Upgrades:
        acted = BuyUpgrades();
        break;
      case Errand::Tools:
        acted = BuyTool();
        break;
      case Errand::Heritage:
        acted = BuyHeritage();
        break;
      case Errand::Dive:
        if (CloseStrayScreen(nullptr)) return;
        // The tank refills at the surface in up to a second: a dive before that is a short one.
        if (bg_->aO2Timer && bg_->aO2Timer->fill() > 0) {
          action_ = "wait for the air";
          return;
        }
        if (!TapObject(bg_->down_btn, "dive")) action_ = "wait";
        return;
    }
    if (acted) return;
    errand_ = static_cast<Errand>(static_cast<int>(errand_) + 1);
  }
}

bool AutoPlayer::OpenTab(GameObject* screen, const char* tab) {
  if (CloseStrayScreen(screen)) return true;
  return TapObject(scene_.Find(std::string("HUD/bottom/") + tab), std::string("open ") + tab);
}

bool AutoPlayer::CloseScreen(GameObject* screen) {
  return TapObject(screen->FindChild("panel/close"), "close " + screen->name());
}

bool AutoPlayer::ClaimMissions() {
  GameObject* screen = ui_->MissionPop;
  if (!screen) return false;
  if (!screen->activeSelf()) {
    // The badge on the mission button says a reward waits (it is checked every 10 s).
    GameObject* badge = ui_->Mission_Bet_Obj;
    if (!badge || !badge->activeInHierarchy() || !AnySlotMissionClaimable(GameVar)) return false;
    if (CloseStrayScreen(nullptr)) return true;
    return TapObject(badge->parent(), "open missions");
  }
  auto* pop = screen->GetComponent<MissionPop>();
  if (pop && pop->ING) {
    action_ = "collect gems";
    return true;
  }
  for (int k = 1; pop && k <= kMissionSlots; ++k)
    if (MissionClaimable(GameVar, k) && pop->Slot_t[k])
      if (TapObject(pop->Slot_t[k]->FindChild("btn"), "claim mission " + std::to_string(k)))
        return true;
  return CloseScreen(screen);
}

bool AutoPlayer::TakeFreeGems() {
  GameObject* offer = ui_->FreeBosukPop;
  if (!offer) return false;
  if (offer->activeSelf()) {
    if (free_gem_asked_) return CloseScreen(offer);  // no video came: not this time
    free_gem_asked_ = true;
    break_expected_ = true;
    return TapObject(offer->FindChild("panel/yes"), "ask for the free-gem video");
  }
  // The caption shows a countdown while the offer is spent.
  if (GameVar.FREE_BOSUK_COUNING || free_gem_asked_) return false;
  if (CloseStrayScreen(nullptr)) return true;
  return TapObject(scene_.Find("HUD/free_gem"), "open the free gems");
}

bool AutoPlayer::BuyUpgrades() {
  GameObject* screen = ui_->UpgradePop;
  if (!screen) return false;
  if (tried_row_ && UpgradeRowOf(tried_row_).level() == tried_level_)
    refused_.set(static_cast<size_t>(tried_row_));
  tried_row_ = 0;
  const int n = ChooseUpgrade(refused_);
  if (!screen->activeSelf()) return n && OpenTab(screen, "upgrade");
  if (!n) return CloseScreen(screen);
  const std::string id = std::to_string(n);
  tried_row_ = n;
  tried_level_ = UpgradeRowOf(n).level();
  return TapObject(screen->FindChild("panel/rows/content/row_" + id + "/upgrade_btn_" + id),
                   "upgrade " + id);
}

bool AutoPlayer::BuyTool() {
  GameObject* screen = ui_->DoguPop;
  if (!screen) return false;
  if (tried_tool_ > 0 && ToolKindOf(tried_tool_) != tried_kind_) {
    // Bought: the new kind lifts its upgrade's cap (for the boat, maybe the rope's), so the
    // upgrade screen gets another look in this round.
    tried_kind_ = ToolKindOf(tried_tool_);
    errand_ = Errand::Upgrades;
    return BuyUpgrades();
  }
  int n = ChooseTool();
  if (n == tried_tool_) n = 0;  // pressed once and still there: refused
  if (!screen->activeSelf()) return n && OpenTab(screen, "dogu");
  if (!n) return CloseScreen(screen);
  tried_tool_ = n;
  tried_kind_ = ToolKindOf(n);
  const std::string id = std::to_string(n);
  return TapObject(screen->FindChild("panel/dogu_" + id + "/upgrade_btn_" + id), "buy tool " + id);
}

bool AutoPlayer::BuyHeritage() {
  GameObject* screen = ui_->ItemPop;
  if (!screen) return false;
  int i = ChooseHeritage();
  if (i == tried_item_) i = -1;
  if (!screen->activeSelf()) return i >= 0 && OpenTab(screen, "item");
  if (i < 0) return CloseScreen(screen);
  const HeritageItem& item = HeritageItemAt(i);
  const char* page = item.tab == 1 ? "panel/Rect_1" : "panel/Rect_2";
  GameObject* rect = screen->FindChild(page);
  if (rect && !rect->activeSelf())
    return TapObject(screen->FindChild(item.tab == 1 ? "panel/item_1_btn" : "panel/item_2_btn"),
                     "heritage tab");
  tried_item_ = i;
  return TapObject(screen->FindChild(std::string(page) + "/" + item.key + "/btn_" + item.key),
                   std::string("buy ") + item.key);
}

}  // namespace tolm
