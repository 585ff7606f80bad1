#pragma once
// The key help of the desktop game: a small panel listing the keys in the display language, with
// the two comfort switches (reduced motion, text size). F1 or its close button shows and hides
// it; it blocks no taps outside itself and is not one of the screens that stop play.
#include "platform/core/Component.h"

namespace tolm {

class Text;

class HelpOverlay : public Component {
 public:
  Text* motion_txt = nullptr;  // scene: the labels of the two switches
  Text* size_txt = nullptr;

  void Awake() override;  // answers "Toggle"
  void Start() override;  // follows the language and the comfort choices
  void OnEnable() override;

  void Toggle();
  void WriteSwitches();
};

}  // namespace tolm
