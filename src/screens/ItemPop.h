#pragma once
// The heritage screen: six permanent items bought once with gems, on two tabs ("Diver's
// Heritage" and "Tolm King's Heritage"). Items are data (HeritageItems.h). It always opens on
// the first tab.
#include <array>

#include "platform/core/Component.h"
#include "screens/HeritageItems.h"

namespace tolm {

class GameObject;
class Sprite;
class Text;
class TouchManager;
class char_img;
class charac;

class ItemPop : public Component {
 public:
  // What the scene gives each item.
  struct Slot {
    Text* title_txt = nullptr;
    Text* limit_txt = nullptr;
    Text* price_txt = nullptr;  // sits on the buy button, which also has a gem icon child "img"
  };

  TouchManager* aTouchManager = nullptr;
  charac* aCharac = nullptr;
  char_img* achar_img = nullptr;
  Sprite* btn_1_sprite = nullptr;  // tab buttons
  Sprite* btn_2_sprite = nullptr;
  GameObject* Rect_1 = nullptr;  // tab pages
  GameObject* Rect_2 = nullptr;
  std::array<Slot, kHeritageItems> slots{};  // in HeritageItemAt order
  Text* title_txt = nullptr;
  Text* button_1_title_txt = nullptr;
  Text* button_2_title_txt = nullptr;

  static constexpr Color kShownTab{101, 101, 101, 255};
  static constexpr Color kOtherTab{240, 255, 0, 255};
  static constexpr Color kOwned{101, 101, 101, 255};

  void Awake() override;     // finds the managers, answers the tab and buy buttons
  void OnEnable() override;  // tab 1

  void item_1_btn();  // sound, then tab 1 as on opening
  void item_2_btn();  // sound, then tab 2
  // Buys item i: condition, then ownership (ignored), then gems.
  void Buy(int i);
  // Screen and tab titles and the tab-1 items.
  void refresh_1();
  // The tab-2 items.
  void refresh_2();

 private:
  void ShowTab1();
  void RefreshItem(int i, bool korean);
};

}  // namespace tolm
