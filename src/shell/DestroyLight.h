#pragma once
// A light that fades out: dark for `delay` seconds, then at full intensity, fading linearly to
// 0 over `duration`. The light is the object's sprite; its alpha is the intensity.
#include "platform/core/Component.h"

namespace tolm {

class Sprite;

class DestroyLight : public Component {
 public:
  float duration = 1;
  float delay = 0;
  float Gr_Intensity = 1;
  float Overlifetime = 0;
  float Overdelay = 0;

  void Start() override;     // remembers the intensity it starts with
  void OnEnable() override;  // restarts the delay and the fade
  void Update() override;

 private:
  Sprite* Light();
  void SetIntensity(float intensity);
};

}  // namespace tolm
