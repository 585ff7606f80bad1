#pragma once
// The short message popup: shown at full opacity for 0.9 s, then faded in 51 steps of 5 alpha
// units (one every 0.005 s) and hidden. Callers hide and show it again, then send "SetText", so
// every new message starts over at full opacity.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class Sprite;
class Text;

class CtrMomentMessagePop : public Component {
 public:
  Text* txt = nullptr;    // found at creation when not set: the first text below the popup
  Sprite* img = nullptr;  // found at creation when not set: the popup's own background
  uint8_t r = 0, g = 0, b = 0;
  int a_index = 255;

  void Awake() override;      // finds its parts, answers "SetText"
  void OnEnable() override;   // starts the hold
  void OnDisable() override;  // ends the fade

  void SetText(const std::string& s);
  void Off();  // one fade step; hides the popup at alpha 0

 private:
  void Apply();
  Routine Hold();
};

}  // namespace tolm
