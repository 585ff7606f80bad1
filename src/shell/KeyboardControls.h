#pragma once
// Desktop keys for the HUD buttons. A key presses the shown button that is bound to its
// operation, as a touch on that button's middle would: only when the button is shown and
// nothing lies in front of it, and then through the button itself, so the operation's own
// refusals (a screen open, no gems, the rope too short) answer as they do for a tap. The key
// that fires is the tap handler's (Key::Fire); F1 toggles the key help.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace tolm {

class Buttondownclick;
class HelpOverlay;

// A key and the button operation it presses ("hadan_button" with "info", ...).
struct KeyButton {
  Key key;
  const char* operation;
  const char* parameter;  // "" when the button sends none
};
const std::vector<KeyButton>& KeyButtons();

class KeyboardControls : public Component {
 public:
  HelpOverlay* help = nullptr;  // scene

  void Update() override;

  // The shown, unobstructed button bound to `operation` (with `parameter`); null when there is
  // none right now.
  Buttondownclick* ReachableButton(const std::string& operation,
                                   const std::string& parameter) const;
};

}  // namespace tolm
