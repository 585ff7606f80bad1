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
inline constexpr float kBarSpan = 1600;  // the bars' drawn width: a wider window shows no gap
inline constexpr Slot kCoinIcon{{28, 934}, {36, 36}};
inline constexpr Slot kCoinText{{50, 934}, {300, 34}};  // left-aligned from x 50
inline constexpr Slot kGemIcon{{28, 896}, {36, 36}};
inline constexpr Slot kGemText{{50, 896}, {140, 34}};         // left-aligned from x 50
inline constexpr Slot kExchangeButton{{214, 896}, {40, 40}};  // "+" next to the gems
inline constexpr float kCounterSize = 24;  // "98조7654억3210만9876원" still fits the coin frame
inline constexpr Slot kMissionButton{{392, 922}, {64, 64}};
inline constexpr Slot kMapButton{{462, 922}, {64, 64}};
inline constexpr Slot kRankButton{{532, 922}, {64, 64}};
inline constexpr Slot kSettingsButton{{602, 922}, {64, 64}};
inline constexpr Slot kBadgeOffset{{24, 24}, {30, 30}};  // from a button's centre
inline constexpr Slot kFreeGemButton{{592, 846}, {64, 64}};
inline constexpr Slot kFreeGemCaption{{588, 800}, {100, 24}};  // inside the right edge
inline constexpr Slot kStorageText{{550, 858}, {200, 26}};     // right-aligned at x 550

// ---- gauges under the counters, left-aligned with the dive texts at x 14 ----
inline constexpr float kLeftEdge = 14;
inline constexpr Slot kStockBar{{129, 852}, {230, 24}};   // text "stock/capacity" inside
inline constexpr Slot kEnergyBar{{129, 826}, {230, 16}};  // fever energy

// ---- dive information: a left-aligned block under the gauges ----
// The lifted diver hangs at x 288..352 (his gun arm reaches to ~265) and y 688..832 in the normal
// view, and at x 399..470, y 705..805 in the wide view of the deepest steps. So the depth, the goal
// and the catch count keep left of x 264 beside him, the target's name (up to ~310 wide) and its
// health bar take the wide row under his feet, and the time panel stands right of x 472. The fish
// swim below y 660.
inline constexpr Slot kDepthText{{kLeftEdge, 790}, {250, 38}};
inline constexpr Slot kGoalText{{kLeftEdge, 750}, {250, 24}};
inline constexpr Slot kCatchText{{kLeftEdge, 724}, {250, 24}};
inline constexpr Slot kTargetText{{kLeftEdge, 674}, {450, 24}};
inline constexpr Slot kHealthBar{{129, 650}, {230, 18}};  // text "damage/health" inside
inline constexpr Slot kTimePanel{{552, 736}, {160, 96}};  // caption, countdown, bar

// ---- side gauges ----
inline constexpr Slot kO2Gauge{{56, 584}, {88, 88}};     // text "O2\n27cc" inside
inline constexpr Slot kGoldGauge{{584, 584}, {88, 88}};  // also the gold fever button
inline constexpr Slot kGoldAlarm{{612, 620}, {44, 44}};

// ---- boosts (the item button's panel), just above Up and Next ----
inline constexpr float kBoostRowY = 316;
inline constexpr float kBoostX[6] = {0, 80, 200, 320, 440, 560};  // boosts 1..5
inline constexpr Vec2 kBoostSize{80, 80};
inline constexpr float kBoostLabelSize = 17;  // the label under each button, two lines at most
inline constexpr Vec2 kBoostLabelBox{112, 36};

// ---- action buttons above the bottom bar ----
inline constexpr Slot kDiveButton{{320, 218}, {132, 132}};
inline constexpr Slot kDepthSelectButton{{468, 218}, {96, 96}};
inline constexpr Slot kUpButton{{96, 202}, {128, 72}};
inline constexpr Slot kNextButton{{544, 202}, {128, 72}};
inline constexpr Slot kItemToggle{{206, 204}, {64, 64}};  // "a" / "b"; beside the dive button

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
