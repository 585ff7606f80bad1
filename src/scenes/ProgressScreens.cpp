// The progression screens and the exchange, built hidden; the HUD opens them.
#include "scenes/ProgressScreens.h"

#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "shell/UIManager.h"

namespace tolm {

kit::ScreenParts ProgressScreen(LifeSceneParts& parts, const char* name, float z,
                                const char* close_op) {
  // The close button sends its operation to the UI manager's object, so close_op has to name one
  // handled there.
  return kit::Screen(*parts.screens, name, hud::kScreen.center, hud::kScreen.size, z,
                     &parts.ui->gameObject(), close_op);
}

// Needs parts.screens and parts.ui set, since they are dereferenced unchecked; the ending screen
// also writes into parts.bg.
void BuildProgressScreens(LifeSceneParts& parts) {
  BuildRewardScreenFrames(parts);
  BuildInfoScreen(parts);
  BuildUpgradeScreen(parts);
  BuildToolScreen(parts);
  BuildHeritageScreen(parts);
  BuildExchangeScreen(parts);
  BuildMapScreen(parts);
  BuildDepthSelectScreen(parts);
  BuildEndingScreen(parts);
}

}  // namespace tolm
