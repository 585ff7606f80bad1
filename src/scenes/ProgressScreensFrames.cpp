// Frames for the reward screens (missions, settings, gift box, ranking, free gems, coupons): the
// HUD can open and close them and they count as open screens; their contents are added under
// "panel" by the reward screens' builder.
#include "platform/core/Scene.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/ProgressScreens.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"

namespace tolm {

namespace {

GameObject* Frame(LifeSceneParts& parts, const char* name, const hud::Slot& slot, float z,
                  const char* close_op) {
  kit::ScreenParts screen = kit::Screen(*parts.screens, name, slot.center, slot.size, z,
                                        &parts.ui->gameObject(), close_op ? close_op : "");
  screen.root->SetActive(false);
  return screen.root;
}

}  // namespace

void BuildRewardScreenFrames(LifeSceneParts& parts) {
  UIManager& ui = *parts.ui;
  ui.MissionPop = Frame(parts, "MissionPop", hud::kScreen, hud::kScreenZ, "x_mission");
  ui.EnvPop = Frame(parts, "EnvPop", hud::kScreen, hud::kScreenZ, "x_env");
  ui.RankPop = Frame(parts, "RankPop", hud::kScreen, hud::kScreenZ, "x_Rank");
  ui.GiftBoxRewardPop = Frame(parts, "GiftBoxRewardPop", hud::kDialog, hud::kDialogZ, nullptr);
  ui.FreeBosukPop = Frame(parts, "FreeBosukPop", hud::kDialog, hud::kDialogZ, "FreeBosuk_x");
  ui.CuponPop = Frame(parts, "CuponPop", hud::kDialog, hud::kDialogZ, "x_cupon");
}

}  // namespace tolm
