// The progression screens and the exchange, built hidden; the HUD opens them.
#include "scenes/ProgressScreens.h"

#include "scenes/LifeScene.h"

namespace tolm {

void BuildProgressScreens(LifeSceneParts& parts) {
  BuildScreenPlaceholders(parts);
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
