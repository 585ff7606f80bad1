#pragma once
// A three-tab panel: each tab button shows its page only and lights up; the others go plain.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class GameObject;
class Sprite;

class CtrWastObj : public Component {
 public:
  GameObject* GroundScroll = nullptr;
  GameObject* JewarlyScroll = nullptr;
  GameObject* MeScroll = nullptr;
  Sprite* button01_sprite = nullptr;
  Sprite* button02_sprite = nullptr;
  Sprite* button03_sprite = nullptr;
  // Authored as (255, 255, 255, 255) and (0, 258, 128, 255) on a scale where 1 is full: both
  // saturate, so plain is white and selected is cyan.
  Color none_clicked_color{255, 255, 255, 255};
  Color clicked_color{0, 255, 255, 255};

  void Awake() override;     // answers "btn01", "btn02", "btn03"
  void OnEnable() override;  // colours the tab of the page shown

  void btn01();
  void btn02();
  void btn03();

 private:
  void ShowPage(int page);
  void Recolour();
};

}  // namespace tolm
