#pragma once
// A scripted two-speaker dialogue: "siment_job01" … "siment_job10", advanced with its yes button.
// Shown, it dims the world behind it. Its two-button row buys a plot of land for 100 money at
// the line "budongsan_buy_tozi06".
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tolm {

class BGManager;
class GameObject;
class Sprite;
class Text;
class TouchManager;
class UIManager;

class CtrConPop : public Component {
 public:
  TouchManager* aTouchManager = nullptr;  // found by tag when first shown
  BGManager* aBGManager = nullptr;
  UIManager* aUIManager = nullptr;
  std::vector<std::string> ItemSprite{"icon_tools", "char_ready"};  // portraits by speaker
  Text* title_txt = nullptr;
  Text* content_txt = nullptr;
  Text* yes_btn_txt = nullptr;
  Sprite* img = nullptr;
  std::string sort;
  GameObject* one = nullptr;  // the one-button row
  GameObject* two = nullptr;  // the two-button row

  void Awake() override;      // answers its buttons
  void OnEnable() override;   // finds the managers when still missing; dims the world
  void OnDisable() override;  // stops dimming it

  void SetSort(const std::string& s);  // show the line of that code
  void yes();                          // the next line; the last one saves and closes
  void two_ok();
  void two_no();

 private:
  void FindManagers();
};

}  // namespace tolm
