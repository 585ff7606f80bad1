/*
 * Runs the heritage shop: it switches between two tab pages, sells items for gems and redraws the
 * slots. Opening, tab presses and purchases all end in a refresh that rewrites the slots of one
 * tab from GameVar, where gems and ownership live. The item table supplies each button's
 * operation, condition, price and texts, so the code here handles items by index alone.
 */
#include "screens/ItemPop.h"

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "play/TouchManager.h"
#include "play/char_img.h"
#include "play/charac.h"
#include "screens/ScreenKit.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

void ItemPop::Awake() {
  aTouchManager = scene().FindComponentWithTag<TouchManager>(tags::kTouchManager);
  aCharac = scene().FindComponentWithTag<charac>(tags::kChar);
  achar_img = scene().FindComponentWithTag<char_img>(tags::kCharImg);
  Answer("item_1_btn", [this] { item_1_btn(); });
  Answer("item_2_btn", [this] { item_2_btn(); });
  // The index is captured by value, so each operation keeps its own item after the loop has ended.
  for (int i = 0; i < kHeritageItems; ++i) Answer(HeritageItemAt(i).op, [this, i] { Buy(i); });
  // Tab 1 is always rewritten because its refresh also writes the screen and tab titles. Tab 2 is
  // rewritten only when visible, as opening it refreshes it anyway.
  kit::OnLanguageChangeWhileShown(*this, [this] {
    refresh_1();
    if (Rect_2 && Rect_2->activeSelf()) refresh_2();
  });
}

void ItemPop::OnEnable() {
  ShowTab1();
}

void ItemPop::ShowTab1() {
  kit::Tint(btn_1_sprite, kShownTab);
  kit::Tint(btn_2_sprite, kOtherTab);
  if (Rect_1) Rect_1->SetActive(true);
  if (Rect_2) Rect_2->SetActive(false);
  refresh_1();
}

void ItemPop::item_1_btn() {
  PlaySound(scene(), "button");
  ShowTab1();
}

void ItemPop::item_2_btn() {
  PlaySound(scene(), "button");
  kit::Tint(btn_1_sprite, kOtherTab);
  kit::Tint(btn_2_sprite, kShownTab);
  if (Rect_1) Rect_1->SetActive(false);
  if (Rect_2) Rect_2->SetActive(true);
  refresh_2();
}

// The order of the tests decides which answer the player gets: an unmet condition gives alert 6
// even when gems are short too, and an owned item is never charged twice.
void ItemPop::Buy(int i) {
  const HeritageItem& item = HeritageItemAt(i);
  if (!HeritageConditionMet(item)) {
    if (aTouchManager) aTouchManager->Alert(6);
    return;
  }
  if (GameVar.*item.flag) return;  // owned: the button is inert
  if (GameVar.bosuk < item.price) {
    if (aTouchManager) aTouchManager->Alert(4);
    return;
  }
  PlaySound(scene(), "clear");
  // Gems and flag change before the calls below, so whatever those read from GameVar is already
  // the state after the purchase.
  GameVar.bosuk -= item.price;
  GameVar.*item.flag = true;
  if (item.effect == HeritageEffect::TitleHarpoon) {
    // The trident also counts as the next harpoon: its condition asks for level 20 or more, so a
    // diver at 20 moves to 21.
    GameVar.jaksal_level += 1;
    if (aTouchManager) aTouchManager->SetJewha();
    if (achar_img) achar_img->SetGrapJaksal();
  } else {
    if (aCharac) aCharac->SetItem();
    if (aTouchManager) aTouchManager->SetJewha();
  }
  if (item.tab == 1)
    refresh_1();
  else
    refresh_2();
}

void ItemPop::refresh_1() {
  const bool korean = kit::Korean();
  kit::Write(title_txt, korean ? "전설의유산" : "Heritage");
  kit::Write(button_1_title_txt, korean ? "하르벤의 유산" : "Diver's Heritage");
  kit::Write(button_2_title_txt, korean ? "톨므왕의 유산" : "Tolm King's Heritage");
  for (int i = 0; i < kHeritageItems; ++i)
    if (HeritageItemAt(i).tab == 1) RefreshItem(i, korean);
}

void ItemPop::refresh_2() {
  const bool korean = kit::Korean();
  for (int i = 0; i < kHeritageItems; ++i)
    if (HeritageItemAt(i).tab == 2) RefreshItem(i, korean);
}

void ItemPop::RefreshItem(int i, bool korean) {
  const HeritageItem& item = HeritageItemAt(i);
  const Slot& slot = slots[static_cast<size_t>(i)];
  kit::Write(slot.title_txt, korean ? item.title_ko : item.title_en);
  kit::Write(slot.limit_txt, HeritageConditionText(item, korean));
  // Title and conditions are already written; without a price label there is no button to update
  // either.
  if (!slot.price_txt) return;
  if (!(GameVar.*item.flag)) {
    slot.price_txt->text = std::to_string(item.price);
    return;
  }
  slot.price_txt->text = korean ? "구매완료" : "Bought";
  // From here on the change is one-way: the label is centred, the button greyed and the gem
  // hidden, and nothing in this class undoes it. Repeating it on a later refresh changes nothing.
  slot.price_txt->transform().localPosition.x = 0;  // centred once the gem icon is gone
  if (GameObject* button = slot.price_txt->gameObject().parent()) {
    kit::Tint(button->GetComponent<Sprite>(), kOwned);
    if (GameObject* gem = button->FindChild("img")) gem->SetActive(false);
  }
}

}  // namespace tolm
