/*
 * Switches between three pages and colours the matching tab buttons. No selected index is stored:
 * Recolour reads the selection back from which page is active, so the pages are the single source
 * of truth, both after a press and when the panel is enabled.
 */
#include "shell/CtrWastObj.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "shell/SoundManager.h"

namespace tolm {

void CtrWastObj::Awake() {
  Answer("btn01", [this] { btn01(); });
  Answer("btn02", [this] { btn02(); });
  Answer("btn03", [this] { btn03(); });
}

void CtrWastObj::OnEnable() {
  Recolour();
}

void CtrWastObj::ShowPage(int page) {
  PlaySound(scene(), "button");
  GameObject* pages[3] = {GroundScroll, JewarlyScroll, MeScroll};
  // Pages count from 1 and the array from 0, so page 2 activates entry 1, JewarlyScroll, and hides
  // the other two.
  for (int i = 0; i < 3; ++i)
    if (pages[i]) pages[i]->SetActive(i + 1 == page);
  // Must follow the switching above, since it looks at the pages' active state.
  Recolour();
}

void CtrWastObj::Recolour() {
  // With neither of the first two pages shown the third tab counts as selected.
  int selected = GroundScroll && GroundScroll->activeSelf()     ? 1
                 : JewarlyScroll && JewarlyScroll->activeSelf() ? 2
                                                                : 3;
  Sprite* buttons[3] = {button01_sprite, button02_sprite, button03_sprite};
  for (int i = 0; i < 3; ++i)
    if (buttons[i]) buttons[i]->color = i + 1 == selected ? clicked_color : none_clicked_color;
}

void CtrWastObj::btn01() {
  ShowPage(1);
}
void CtrWastObj::btn02() {
  ShowPage(2);
}
void CtrWastObj::btn03() {
  ShowPage(3);
}

}  // namespace tolm
