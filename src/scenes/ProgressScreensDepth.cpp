// The depth select screen (eighteen jump options) and the map with its arrow.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/LifeScene.h"
#include "scenes/ProgressScreens.h"
#include "screens/DeepSelectPop.h"
#include "screens/MapPop.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"

namespace tolm {

void BuildDepthSelectScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen = ProgressScreen(parts, "SelectDeepPop", hud::kScreenZ, "x_select_deep");
  auto& pop = screen.root->AddComponent<DeepSelectPop>();
  kit::Bilingual(*screen.title, "수심 지정", "Depth select");
  // Three columns, six rows; each button passes the step its label shows.
  for (int i = 0; i < kDeepOptions; ++i) {
    const DeepOption& option = kDeepOptionTable[static_cast<size_t>(i)];
    const std::string step = std::to_string(option.deep_level);
    const Vec2 at{-184.0f + 184.0f * static_cast<float>(i % 3),
                  226.0f - 100.0f * static_cast<float>(i / 3)};
    GameObject& button =
        kit::Button(*screen.panel, "option_" + step, at, {170, 84}, screen.root, "SelectDeep", step,
                    kit::Press::Down, Color{64, 112, 188, 255});
    pop.txt[static_cast<size_t>(i)] = &kit::Label(button, "txt_" + std::to_string(option.label),
                                                  std::to_string(option.deep_level * 20) + "m",
                                                  {0, 0}, {.size = 28, .bold = true});
  }
  screen.root->SetActive(false);
  parts.ui->SelectDeepPop = screen.root;
}

void BuildMapScreen(LifeSceneParts& parts) {
  kit::ScreenParts screen = ProgressScreen(parts, "MapPop", hud::kScreenZ, "x_map");
  auto& pop = screen.root->AddComponent<MapPop>();
  pop.title_txt = screen.title;
  pop.susim_txt = &kit::Label(*screen.panel, "susim_txt", "", {0, 258},
                              {.size = 40, .color = Color::White(), .bold = true, .outline = true});
  // The picture is 560 tall with the sea surface 64 below its top; the arrow's parent sits where
  // the arrow's own offset of -27 puts it on the surface.
  GameObject& map = kit::Node(*screen.panel, "map", {24, -66});
  map.transform().localScale = {0.92f, 0.92f, 1};
  kit::Image(map, "sea", "map_sea", {0, 0}, {300, 560});
  GameObject& track = kit::Node(map, "track", {-186, 280 - 64 + 27});
  pop.arrow_t = &kit::Image(track, "arrow", "map_arrow", {0, -27}, {60, 40}).transform();
  screen.root->SetActive(false);
  parts.ui->MapPop = screen.root;
}

}  // namespace tolm
