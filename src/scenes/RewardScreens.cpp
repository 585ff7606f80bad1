/*
 * Supplies the reward screen builders with their frames, language labels and captioned buttons,
 * and runs the four builders in turn. A builder asks RewardScreen for its frame by name, gets the
 * one already under `parts.screens` or a new hidden one, and then adds its own component and
 * contents.
 */
#include "scenes/RewardScreens.h"

#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"

namespace tolm {

GameObject& RewardScreen(LifeSceneParts& parts, const char* name, bool dialog,
                         const char* close_op) {
  // A frame that exists is returned untouched, so `dialog` and `close_op` have an effect just when
  // a new one is made.
  if (GameObject* framed = parts.screens->FindChild(name)) return *framed;
  const hud::Slot& slot = dialog ? hud::kDialog : hud::kScreen;
  kit::ScreenParts screen =
      kit::Screen(*parts.screens, name, slot.center, slot.size,
                  dialog ? hud::kDialogZ : hud::kScreenZ, &parts.ui->gameObject(),
                  close_op ? close_op : "");
  screen.root->SetActive(false);
  return *screen.root;
}

void LanguageText(GameObject& object, std::string korean, std::string english) {
  auto& label = object.AddComponent<LanguageLabel>();
  label.korean = std::move(korean);
  label.english = std::move(english);
}

Text& CaptionButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                    GameObject* target, const std::string& op, const std::string& param,
                    float text_size) {
  GameObject& b = kit::Button(parent, name, pos, size, target, op, param, kit::Press::Down,
                              kit::kAffordable);
  Text& t = kit::Label(b, "txt", "", {0, 0},
                       {.size = text_size, .color = kit::kInkColor, .bold = true});
  // A smaller z is nearer the viewer, so this keeps the caption in front of the button's face.
  t.gameObject().transform().localPosition.z = -1;
  return t;
}

void BuildRewardScreens(LifeSceneParts& parts) {
  BuildMissionScreen(parts);
  BuildSettingsScreens(parts);
  BuildGiftScreens(parts);
  BuildRankScreen(parts);
}

}  // namespace tolm
