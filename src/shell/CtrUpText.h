#pragma once
// A floating text over a hit fish: rises 300 units per second, holds for 0.5 s, then fades in 51
// steps of 5 alpha units (one every 0.005 s) and is removed. Messages: "SetText", "Red", "Yello".
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Text;

class CtrUpText : public Component {
 public:
  Transform* t = nullptr;
  Vec3 temp;
  Text* PointText = nullptr;
  uint8_t r = 0, g = 0, b = 0;  // the fade's colour; black unless Red or Yello was sent
  int a_index = 255;

  void Awake() override;       // takes its text, answers the messages
  void Start() override;       // the hold, then the fade
  void LateUpdate() override;  // rises

  void SetText(const std::string& a);
  void Red();
  void Yello();
  void Off();  // one fade step; removes the text at alpha 0

 private:
  void Colour(uint8_t red, uint8_t green, uint8_t blue);
  Routine HoldThenFade();
};

}  // namespace tolm
