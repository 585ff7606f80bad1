#pragma once
// The tool screen: buys the next harpoon, oxygen tank or boat once the matching upgrade has
// reached the cap of the current kind. Lines are data (DoguLines.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "screens/DoguLines.h"

namespace tolm {

class SheepManager;
class Sprite;
class Text;
class TouchManager;
class char_img;

class DoguPop : public Component {
 public:
  struct Line {
    Sprite* upgrade_btn_img = nullptr;  // the buy button
    Sprite* img = nullptr;              // the tool's picture
    Text* dogu_txt = nullptr;           // name line
    Text* dogu_con_txt = nullptr;       // condition line
    Text* dogu_price_txt = nullptr;     // its parent is the buy control, hidden once complete
    uint64_t price = 0;                 // cached by the line's refresh
  };

  SheepManager* aSheepManager = nullptr;  // scene
  std::vector<std::string> ItemSprite;    // scene: the tool pictures available
  char_img* achar_img = nullptr;
  TouchManager* aTouchManager = nullptr;
  Text* title_txt = nullptr;
  std::array<Text*, kDoguLines + 1> dogu_lavel_txt{};  // 1..3
  std::array<Line, kDoguLines + 1> lines{};            // 1..3
  Text* dogu_3_jji_txt = nullptr;                      // what the next boat brings

  void Awake() override;     // finds the managers, answers btn_1 .. btn_3
  void OnEnable() override;  // tints, labels and lines in the display language

  // Buys the next kind of line n (1 harpoon, 2 tank, 3 boat).
  void btn(int n);
  // Writes line n in one language and caches its price.
  void Refresh(int n, bool korean);
  // Tints line n's buy button by whether its price is affordable (the level condition aside).
  void CheckUpgradeEnable(int n);
  void CheckUpgradeEnable_All();
  // The first picture in ItemSprite with this name, empty when there is none.
  std::string GetSprite(const std::string& name) const;
  // Price of line n's next kind for the current kind.
  static uint64_t Price(int n);
};

}  // namespace tolm
