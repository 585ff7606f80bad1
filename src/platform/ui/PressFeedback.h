#pragma once
// The look of a button while it is held: its sprite is tinted (multiplied by `pressedTint`).
// Only the colour changes, never the size, so hit boxes and the buttons' logic stay as they are.
// Buttons add one to themselves unless told not to; it lets go when the button does, when the
// object is hidden, and leaves alone a colour that game code set meanwhile.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Sprite;

class PressFeedback : public Component {
 public:
  Color pressedTint{190, 190, 190, 255};

  void SetPressed(bool pressed);
  bool pressed() const { return pressed_; }

  void OnDisable() override { SetPressed(false); }

 private:
  Sprite* sprite_ = nullptr;
  Color saved_, shown_;
  bool pressed_ = false;
};

}  // namespace tolm
