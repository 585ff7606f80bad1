// Comfort: the desktop keys, the key help and the comfort switches (reduced motion, text size).
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "screens/ScreenKit.h"
#include "shell/ComfortSettings.h"
#include "shell/HelpOverlay.h"
#include "shell/KeyboardControls.h"
#include "state/Tags.h"

namespace tolm {

namespace {

// In front of the HUD and the screens, behind the dialogs and messages.
constexpr float kHelpZ = hud::kBannerZ - 20;
// Between the top bar and the dive button, so neither is hidden.
constexpr Vec2 kHelpCenter{320, 578};
constexpr Vec2 kHelpSize{440, 570};
constexpr float kRowHeight = 28;

struct HelpRow {
  const char* key;
  const char* korean;
  const char* english;
};

// The keys of the desktop program's key table, as a player reads them.
constexpr HelpRow kRows[] = {
    {"Space", "작살 발사", "Fire a harpoon"},
    {"D", "잠수", "Dive"},
    {"N", "다음단계", "Next depth"},
    {"U", "올라가기", "Go up"},
    {"1 - 5", "부스트 아이템", "Boosts"},
    {"I", "정보", "Info"},
    {"G", "강화", "Upgrade"},
    {"T", "도구", "Tools"},
    {"H", "유산", "Heritage"},
    {"S", "상점", "Store"},
    {"Esc", "뒤로 (게임종료)", "Back (quit)"},
    {"F1", "이 도움말", "This help"},
    {"F11", "전체 화면", "Full screen"},
};

HelpOverlay& BuildHelp(LifeSceneParts& parts, GameObject& comfort) {
  GameObject& root = kit::Node(*parts.screens, "KeyHelp", {0, 0}, kHelpZ);
  auto& help = root.AddComponent<HelpOverlay>();
  Sprite& frame = kit::Panel(root, "panel", "panel", kHelpCenter, kHelpSize);
  GameObject& panel = frame.gameObject();
  // Taps on the panel stay on it; the water around it plays on.
  panel.SetTag(tags::kUI);
  panel.AddComponent<BoxCollider2D>(kHelpSize);
  float top = kHelpSize.y / 2;
  kit::Bilingual(kit::Label(panel, "title_txt", "", {0, top - 40},
                            {.size = 30, .color = kit::kTitleColor, .bold = true, .outline = true}),
                 "키 안내", "Keys");
  kit::IconButton(panel, "close", "icon_close", {kHelpSize.x / 2 - 38, top - 38}, {56, 56}, &root,
                  "Toggle");
  float y = top - 84;
  for (const HelpRow& row : kRows) {
    kit::Label(panel, std::string("key_") + row.key, row.key, {-60, y},
               {.size = 20, .align = TextAlign::Right, .color = kit::kTitleColor, .bold = true});
    kit::Bilingual(kit::Label(panel, std::string("does_") + row.key, "", {-40, y},
                              {.size = 20, .align = TextAlign::Left}),
                   row.korean, row.english);
    y -= kRowHeight;
  }
  const kit::LabelStyle switch_style{.size = 20, .color = kit::kInkColor, .bold = true};
  GameObject& motion = kit::Button(panel, "motion", {0, y - 16}, {380, 48}, &comfort,
                                   "ReducedMotion", {}, kit::Press::Down, kit::kAffordable);
  help.motion_txt = &kit::Label(motion, "txt", "", {0, 0}, switch_style);
  GameObject& size = kit::Button(panel, "text_size", {0, y - 70}, {380, 48}, &comfort, "TextSize",
                                 {}, kit::Press::Down, kit::kAffordable);
  help.size_txt = &kit::Label(size, "txt", "", {0, 0}, switch_style);
  root.SetActive(false);
  return help;
}

}  // namespace

void BuildComfort(LifeSceneParts& parts) {
  Scene& scene = *parts.scene;
  scene.System<ComfortSettings>();
  GameObject& comfort = scene.CreateObject("Comfort");
  auto& switches = comfort.AddComponent<ComfortSwitches>();
  switches.uiCamera = parts.ui_camera;
  auto& keys = comfort.AddComponent<KeyboardControls>();
  keys.help = &BuildHelp(parts, comfort);
}

}  // namespace tolm
