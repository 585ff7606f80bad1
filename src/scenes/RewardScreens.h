#pragma once
// The screens of BuildRewardScreens, one builder per family. They fill the framed screens the HUD
// builder made (Screens/MissionPop, EnvPop, CuponPop, GiftBoxRewardPop, FreeBosukPop, RankPop)
// and make their own popups (Screens/InitPop, Screens/ExitPop), and set the managers' fields.
#include <string>

#include "platform/core/Math.h"

namespace tolm {

class GameObject;
class Text;
struct LifeSceneParts;

void BuildMissionScreen(LifeSceneParts& parts);
void BuildSettingsScreens(LifeSceneParts& parts);  // settings, reset, exit, coupon
void BuildGiftScreens(LifeSceneParts& parts);      // gift box, free gems, advertising
void BuildRankScreen(LifeSceneParts& parts);

// The framed screen `name` under "Screens" (the HUD's frame when there is one, else a new one
// with a close button calling `close_op` on the HUD manager), hidden.
GameObject& RewardScreen(LifeSceneParts& parts, const char* name, bool dialog,
                         const char* close_op);
// A label whose text follows the display language.
void LanguageText(GameObject& object, std::string korean, std::string english);
// A yellow button calling `op` (with `param`) on `target`, with its caption "txt"; returns the
// caption. `text_size` is the caption's size.
Text& CaptionButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                    GameObject* target, const std::string& op, const std::string& param = {},
                    float text_size = 22);

}  // namespace tolm
