/*
 * Counts down a delay with the sprite disabled, then lowers its alpha each frame in proportion to
 * the time passed.
 */
#include "shell/DestroyLight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace tolm {

Sprite* DestroyLight::Light() {
  return gameObject().GetComponent<Sprite>();
}

void DestroyLight::SetIntensity(float intensity) {
  // Expects 0 to 1; adding 0.5 rounds to the nearest byte, so 0.5 becomes 128.
  if (Sprite* light = Light()) light->color.a = static_cast<uint8_t>(intensity * 255.0f + 0.5f);
}

void DestroyLight::Start() {
  if (Sprite* light = Light()) Gr_Intensity = light->color.a / 255.0f;
}

void DestroyLight::OnEnable() {
  Overlifetime = 0;
  Overdelay = delay;
  if (delay > 0)
    if (Sprite* light = Light()) light->SetEnabled(false);
}

void DestroyLight::Update() {
  float dt = scene().clock().deltaTime();
  if (Overdelay > 0) {
    Overdelay -= dt;
    if (Overdelay <= 0)
      if (Sprite* light = Light()) light->SetEnabled(true);
    return;
  }
  if (duration > 0 && Overlifetime / duration < 1) {
    // With a duration of 2 and 0.5 s passed, the factor is 1 - 0.25 = 0.75 of the starting
    // intensity. The duration test before it prevents a division by zero.
    SetIntensity(Gr_Intensity * (1 - Overlifetime / duration));
    Overlifetime += dt;
  }
}

}  // namespace tolm
