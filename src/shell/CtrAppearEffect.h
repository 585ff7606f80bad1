#pragma once
// An image that fades in over 0.5 s whenever it is shown (the first time after a 0.1 s wait).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class Sprite;

class CtrAppearEffect : public Component {
 public:
  Sprite* imag = nullptr;
  float alpha = 0;
  Color color{255, 255, 255, 0};
  int lightness = 0;  // -1 while fading in, 1 once opaque
  int e_index = 1;

  void Start() override;       // takes its image; starts the first fade after 0.1 s
  void LateUpdate() override;  // the fade
  void OnDisable() override;   // transparent again, ready to fade in on the next showing

 private:
  Routine FirstFade();
  void Apply();
};

}  // namespace tolm
