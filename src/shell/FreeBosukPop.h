#pragma once
// The free-gem offer: its texts in the display language whenever it is shown. Its buttons call
// UIManager.FreeBosuk_ok (watch a video) and UIManager.FreeBosuk_x (cancel).
#include "platform/core/Component.h"

namespace tolm {

class Text;

class FreeBosukPop : public Component {
 public:
  Text* title_txt = nullptr;     // scene
  Text* title__1_txt = nullptr;  // scene: the reward line
  Text* yes_txt = nullptr;       // scene
  Text* no_txt = nullptr;        // scene

  void OnEnable() override;
};

}  // namespace tolm
