// The mission screen: 37 slots in a clipped, scrolling list, and the gem-burst object.
#include <algorithm>
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/ScrollView.h"
#include "scenes/LifeScene.h"
#include "scenes/RewardScreens.h"
#include "screens/MissionPop.h"
#include "screens/ScreenKit.h"
#include "shell/UIManager.h"
#include "world/ArtSize.h"
#include "world/BosukWide.h"

namespace tolm {

namespace {

// The visible window of the list, a little under five slots high.
constexpr Vec2 kViewport{560, 590};
constexpr Vec2 kSlotSize{556, 112};
// Distance between slot centres; the slots are 112 tall, which leaves a gap of 8.
constexpr float kSlotPitch = 120;
constexpr Vec2 kFishBox{104, 80};
constexpr Color kGaugeFill{120, 220, 120, 255};

// A fish picture scaled to fit the slot's picture box, keeping its shape.
Vec2 FitFish(const std::string& sprite) {
  // The smaller of the two ratios is used, so neither side leaves the box: a 208 x 80 picture
  // gives min(0.5, 1) and becomes 104 x 40. A 52 x 40 picture is enlarged to 104 x 80.
  Vec2 natural = ArtNaturalSize(sprite);
  // Without a usable size there is nothing to divide by, so the picture gets the whole box.
  if (natural.x <= 0 || natural.y <= 0) return kFishBox;
  const float scale = std::min(kFishBox.x / natural.x, kFishBox.y / natural.y);
  return natural * scale;
}

// Builds slot `k`, counted from 1, in its starting state: question mark shown, fish and claim
// button hidden, gauge empty. The screen is handed the slot object alone, so its parts have to be
// found by their node names; take care when renaming them.
GameObject& BuildSlot(GameObject& content, GameObject& screen, int k) {
  const std::string id = std::to_string(k);
  // Slot 1 is centred at y = 295 - 60 = 235, half a pitch below the window's top edge, slot 2 at
  // 115, and so on downwards.
  GameObject& slot = kit::Node(content, "Slot_" + id, {0, kViewport.y / 2 - 60 - (k - 1) * kSlotPitch});
  kit::Panel(slot, "bg", "panel_dark", {0, 0}, kSlotSize);

  GameObject& level = kit::Node(slot, "level", {-218, 0}, -1);
  const std::string fish = MissionFishSprite(k);
  // The fish and the question mark share one place, so they are shown in turn.
  kit::Image(level, "img", fish, {0, 0}, FitFish(fish)).gameObject().SetActive(false);
  kit::Image(level, "?", "icon_question", {0, 0}, {64, 64});

  kit::Label(slot, "name_txt", "", {-156, 20},
             {.size = 19, .align = TextAlign::Left, .wrap = 300, .bold = true});

  Sprite& bar = kit::Sliced(slot, "gage_bg", "bar_bg", {-66, -32}, {180, 26}, 12);
  // The fill is 4 smaller than its background each way, which leaves a rim of 2. It sits at z = -1
  // and the text at -2, so the text stays readable over the filled part.
  Sprite& fill = kit::Sliced(bar.gameObject(), "gage", "bar_fill", {0, 0}, {176, 22}, 12, kGaugeFill);
  fill.fill = FillMethod::Horizontal;
  fill.fillAmount = 0;
  fill.gameObject().transform().localPosition.z = -1;
  kit::Label(bar.gameObject(), "txt", "", {0, 0}, {.size = 16, .bold = true, .outline = true})
      .gameObject().transform().localPosition.z = -2;

  // Inside the scrolling list the claim acts on release, so that a drag scrolls instead.
  GameObject& button = kit::Button(slot, "btn", {212, 0}, {110, 64}, &screen, "btn_" + id, {},
                                   kit::Press::Release, kit::kAffordable);
  kit::Image(button, "gem", "icon_gem", {-22, 0}, {34, 34});
  kit::Label(button, "txt", "", {18, 0}, {.size = 26, .color = kit::kInkColor, .bold = true});
  button.SetActive(false);
  return slot;
}

}  // namespace

void BuildMissionScreen(LifeSceneParts& parts) {
  GameObject& screen = RewardScreen(parts, "MissionPop", false, "x_mission");
  parts.ui->MissionPop = &screen;
  auto& pop = screen.AddComponent<MissionPop>();
  // The frame must have a "panel" child, since the list hangs under it; the title and close button
  // are used if present.
  GameObject* panel = screen.FindChild("panel");
  if (GameObject* title = screen.FindChild("panel/title_txt")) pop.title_txt = title->GetComponent<Text>();
  // Closing waits for a running claim: the close button goes through the screen itself.
  if (GameObject* close = screen.FindChild("panel/close")) kit::Rebind(*close, &screen, "x_missionpop");

  GameObject& list = kit::Node(*panel, "list", {0, -34}, -1);
  GameObject& content = kit::Node(list, "content", {0, 0});
  // Slots are stored from index 1, matching the numbers in their "btn_" calls.
  for (int k = 1; k <= kMissionSlots; ++k) pop.Slot_t[k] = &BuildSlot(content, screen, k);
  auto& view = list.AddComponent<ScrollView>();
  view.content = &content;
  view.viewportSize = kViewport;
  // 37 slots of 120 make 4440, so the list can scroll by 3850. The height has to follow the slot
  // count and pitch.
  view.contentSize = {kViewport.x, kMissionSlots * kSlotPitch};

  // The burst hangs under the screen, not the list, so it neither scrolls nor is clipped with the
  // slots, and its z of -10 puts it in front of them. It stays hidden until it is needed.
  GameObject& burst = kit::Node(screen, "BosukWide", {320, 514}, -10);
  kit::Image(burst, "gem", "gem", {0, 0}, {96, 96});
  burst.AddComponent<BosukWide>();
  burst.SetActive(false);
  pop.BosukWide = &burst;
}

}  // namespace tolm
