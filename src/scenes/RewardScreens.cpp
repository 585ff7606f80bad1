#include "scenes/RewardScreens.h"

#include "platform/core/Scene.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"

namespace tolm {

GameObject& RewardScreen(LifeSceneParts& parts, const char* name, bool dialog,
                         const char* close_op) {
  if (GameObject* framed = parts.screens->FindChild(name)) return *framed;
  const hud::Slot& slot = dialog ? hud::kDialog : hud::kScreen;
  kit::ScreenParts screen =
      kit::Screen(*parts.screens, name, slot.center, slot.size,
                  dialog ? hud::kDialogZ : hud::kScreenZ, &parts.ui->gameObject(),
                  close_op ? close_op : "");
  screen.root->SetActive(false);
  return *screen.root;
}

void Bilingual(GameObject& object, std::string korean, std::string english) {
  auto& label = object.AddComponent<LanguageLabel>();
  label.korean = std::move(korean);
  label.english = std::move(english);
}

void BuildRewardScreens(LifeSceneParts& parts) {
  BuildMissionScreen(parts);
  BuildSettingsScreens(parts);
  BuildGiftScreens(parts);
  BuildRankScreen(parts);
}

}  // namespace tolm
