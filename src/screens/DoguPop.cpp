/*
 * Sells the next kind of each tool line, with DoguLines supplying the fields, prices and texts.
 * Showing the screen tints the buy buttons and has Refresh write each line and cache its price;
 * btn then checks level and coins, charges the cached price, raises the kind and refreshes.
 * Refresh must therefore have run for a line before btn is used on it.
 */
#include "screens/DoguPop.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "screens/ScreenKit.h"
#include "shell/SoundManager.h"
#include "state/Format.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/SheepManager.h"

namespace tolm {

// The rule holds member pointers: its price function is called on GameVar with the kind owned now,
// which yields the cost of the following one.
uint64_t DoguPop::Price(int n) {
  const DoguLine& rule = DoguLineOf(n);
  return (GameVar.*rule.price)(GameVar.*rule.kind);
}

void DoguPop::Awake() {
  achar_img = scene().FindComponentWithTag<char_img>(tags::kCharImg);
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  for (int n = 1; n <= kDoguLines; ++n) Answer("btn_" + std::to_string(n), [this, n] { btn(n); });
  kit::OnLanguageChangeWhileShown(*this, [this] { OnEnable(); });
}

void DoguPop::OnEnable() {
  CheckUpgradeEnable_All();
  const bool korean = kit::Korean();
  kit::Write(title_txt, korean ? "도구" : "Tools");
  for (int n = 1; n <= kDoguLines; ++n) {
    const DoguLine& rule = DoguLineOf(n);
    kit::Write(dogu_lavel_txt[n], korean ? rule.label_ko : rule.label_en);
    Refresh(n, korean);
  }
}

void DoguPop::btn(int n) {
  const DoguLine& rule = DoguLineOf(n);
  Line& line = lines[n];
  const uint64_t kind = GameVar.*rule.kind;
  // The level needed grows with the kind owned: if the limit were 10, kind 3 would ask for level
  // 30. This test comes first, so a player short of both level and coins gets alert 6.
  if (GameVar.*rule.upgrade_level < rule.limit * kind) {
    if (aTouchManager) aTouchManager->Alert(6);
    return;
  }
  if (GameVar.coin < line.price) {
    if (aTouchManager) aTouchManager->Alert(7);
    return;
  }
  PlaySound(scene(), "clear");
  // The coin check above keeps this unsigned subtraction from wrapping. It must come before
  // Refresh, which replaces the cached price with that of the next kind.
  GameVar.coin -= line.price;
  GameVar.*rule.kind += 1;
  if (aTouchManager) aTouchManager->SetJewha();
  switch (rule.tool) {
    case ToolKind::Harpoon:
      if (achar_img) achar_img->SetGrapJaksal();
      break;
    case ToolKind::Tank:
      if (achar_img) achar_img->SetO2Tank();
      break;
    case ToolKind::Boat:
      if (aSheepManager) aSheepManager->SetSheep();
      break;
  }
  Refresh(n, kit::Korean());
  // Spending coins can put the other lines out of reach too, so all the buttons are tinted again.
  CheckUpgradeEnable_All();
}

void DoguPop::Refresh(int n, bool korean) {
  const DoguLine& rule = DoguLineOf(n);
  Line& line = lines[n];
  const uint64_t kind = GameVar.*rule.kind;
  const bool complete = kind >= rule.last_kind;
  // The title harpoon (kind 21) has no picture of its own: the last tool picture stands in.
  const uint64_t shown = std::min(kind, rule.last_kind);
  if (line.img) line.img->sprite = GetSprite(rule.picture + std::to_string(shown) + "_sprite");
  const std::string name = (GameVar.*rule.name)(kind);
  if (complete) {
    kit::Write(line.dogu_txt, name);
    kit::Write(line.dogu_con_txt, korean ? rule.complete_ko : rule.complete_en);
    if (line.dogu_price_txt) {
      if (GameObject* control = line.dogu_price_txt->gameObject().parent())
        control->SetActive(false);
    }
    return;
  }
  kit::Write(line.dogu_txt, name + " -> " + (GameVar.*rule.name)(kind + 1));
  // The same product that btn tests, so the level shown is the one enforced.
  const std::string level = std::to_string(kind * rule.limit);
  kit::Write(line.dogu_con_txt, korean ? rule.condition_ko + level + " 이상되야 구매가능"
                                       : rule.condition_en + level + " or higher");
  if (rule.tool == ToolKind::Boat) kit::Write(dogu_3_jji_txt, ExtraRodText(kind, korean));
  line.price = Price(n);
  kit::Write(line.dogu_price_txt, FormatThousands(line.price));
}

// Asks Price instead of reading the cached line.price, which lets OnEnable tint the buttons before
// it refreshes the lines.
void DoguPop::CheckUpgradeEnable(int n) {
  if (Sprite* button = lines[n].upgrade_btn_img)
    button->color = GameVar.coin >= Price(n) ? kit::kAffordable : kit::kUnaffordable;
}

void DoguPop::CheckUpgradeEnable_All() {
  for (int n = 1; n <= kDoguLines; ++n) CheckUpgradeEnable(n);
}

std::string DoguPop::GetSprite(const std::string& name) const {
  auto it = std::find(ItemSprite.begin(), ItemSprite.end(), name);
  return it == ItemSprite.end() ? std::string() : *it;
}

}  // namespace tolm
