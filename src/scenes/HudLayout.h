#pragma once
// Where the HUD's pieces sit on the 640 x 960 design (UI layer, origin lower-left). Every builder
// of the play scene places its HUD objects from this table, so the HUD reads as one layout and a
// change of layout happens in one place.
#include "platform/core/Math.h"

namespace tolm::hud {

struct Slot {
  Vec2 center;
  Vec2 size;
};

// ---- top bar ----
inline constexpr Slot kTopBar{{320, 916}, {640, 88}};
inline constexpr Slot kCoinIcon{{28, 934}, {36, 36}};
inline constexpr Slot kCoinText{{54, 934}, {260, 34}};  // left-aligned from x 54
inline constexpr Slot kGemIcon{{28, 896}, {36, 36}};
inline constexpr Slot kGemText{{54, 896}, {150, 34}};         // left-aligned from x 54
inline constexpr Slot kExchangeButton{{214, 896}, {40, 40}};  // "+" next to the gems
inline constexpr Slot kMissionButton{{392, 922}, {64, 64}};
inline constexpr Slot kMapButton{{462, 922}, {64, 64}};
inline constexpr Slot kRankButton{{532, 922}, {64, 64}};
inline constexpr Slot kSettingsButton{{602, 922}, {64, 64}};
inline constexpr Slot kBadgeOffset{{24, 24}, {30, 30}};  // from a button's centre
inline constexpr Slot kFreeGemButton{{592, 846}, {64, 64}};
inline constexpr Slot kFreeGemCaption{{592, 806}, {100, 24}};
inline constexpr Slot kStorageText{{470, 862}, {200, 26}};

// ---- gauges under the counters ----
inline constexpr Slot kStockBar{{160, 852}, {230, 24}};   // text "stock/capacity" inside
inline constexpr Slot kEnergyBar{{160, 822}, {230, 16}};  // fever energy

// ---- dive information, centre column ----
inline constexpr Slot kDepthText{{320, 780}, {400, 44}};
inline constexpr Slot kTargetText{{320, 742}, {460, 30}};
inline constexpr Slot kGoalText{{320, 714}, {460, 26}};
inline constexpr Slot kCatchText{{320, 686}, {300, 26}};
inline constexpr Slot kHealthBar{{320, 656}, {280, 22}};  // text "damage/health" inside
inline constexpr Slot kTimePanel{{320, 610}, {300, 64}};  // caption, countdown, bar

// ---- side gauges ----
inline constexpr Slot kO2Gauge{{56, 600}, {88, 88}};     // text "O2\n27cc" inside
inline constexpr Slot kGoldGauge{{584, 600}, {88, 88}};  // also the gold fever button
inline constexpr Slot kGoldAlarm{{612, 636}, {44, 44}};

// ---- boosts (the item button's panel) ----
inline constexpr float kBoostRowY = 330;
inline constexpr float kBoostX[6] = {0, 80, 200, 320, 440, 560};  // boosts 1..5
inline constexpr Vec2 kBoostSize{96, 96};

// ---- action buttons above the bottom bar ----
inline constexpr Slot kDiveButton{{320, 218}, {132, 132}};
inline constexpr Slot kDepthSelectButton{{468, 218}, {96, 96}};
inline constexpr Slot kUpButton{{96, 218}, {132, 84}};
inline constexpr Slot kNextButton{{544, 218}, {132, 84}};
inline constexpr Slot kItemToggle{{206, 218}, {84, 84}};  // "a" / "b"; beside the dive button

// ---- bottom bar, with the banner strip under it at the screen's bottom edge ----
inline constexpr Slot kBottomBar{{320, 102}, {640, 92}};
inline constexpr float kBottomX[6] = {0,   64,  192,
                                      320, 448, 576};  // info, upgrade, dogu, item, store
inline constexpr Vec2 kBottomButtonSize{124, 84};
inline constexpr Slot kBanner{{320, 28}, {640, 56}};

// ---- popups ----
inline constexpr Slot kMessage{{320, 500}, {560, 90}};
inline constexpr Slot kScreen{{320, 514}, {600, 712}};  // a full screen panel, above the bars
inline constexpr Slot kDialog{{320, 500}, {520, 360}};  // a small confirmation popup

// UI z: smaller is nearer. The HUD sits at 0, screens above it, messages on top.
inline constexpr float kHudZ = 0;
inline constexpr float kScreenZ = -100;
inline constexpr float kBottomScreenZ = -110;  // bottom-bar screens open over top screens
inline constexpr float kBannerZ = -150;        // BannerZon, over the dim of an open screen
inline constexpr float kDialogZ = -200;
inline constexpr float kMessageZ = -300;

}  // namespace tolm::hud
