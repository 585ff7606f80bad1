#pragma once
// The screens of BuildProgressScreens, one builder per screen family. Each makes its screen under
// the "Screens" root, hidden, and sets it into the HUD manager (and the depth controller).
#include "screens/ScreenKit.h"

namespace tolm {

struct LifeSceneParts;

// A full screen under "Screens" at `z`, its close button calling `close_op` on the HUD manager
// (none when empty). The caller adds its component and hides it when built.
kit::ScreenParts ProgressScreen(LifeSceneParts& parts, const char* name, float z,
                                const char* close_op);

void BuildUpgradeScreen(LifeSceneParts& parts);
void BuildToolScreen(LifeSceneParts& parts);
void BuildHeritageScreen(LifeSceneParts& parts);
void BuildExchangeScreen(LifeSceneParts& parts);
void BuildInfoScreen(LifeSceneParts& parts);
void BuildEndingScreen(LifeSceneParts& parts);
void BuildDepthSelectScreen(LifeSceneParts& parts);
void BuildMapScreen(LifeSceneParts& parts);
// The frames of the mission, settings, gift box, ranking, free gem and coupon screens; their
// contents are added by the reward screens' builder.
void BuildRewardScreenFrames(LifeSceneParts& parts);

}  // namespace tolm
