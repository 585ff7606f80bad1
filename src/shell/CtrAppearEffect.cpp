/*
 * Fades an image in by raising its alpha each frame while lightness is -1. OnDisable sets that
 * state again, so later showings need no Start.
 */
#include "shell/CtrAppearEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace tolm {

void CtrAppearEffect::Start() {
  imag = gameObject().GetComponent<Sprite>();
  StartCoroutine(FirstFade());
}

Routine CtrAppearEffect::FirstFade() {
  co_await wait_seconds(0.1f);
  lightness = -1;
}

void CtrAppearEffect::Apply() {
  // Adding 0.5 rounds to the nearest step: alpha 0.5 gives 128, not 127.
  if (imag) imag->color = color.WithAlpha(static_cast<uint8_t>(alpha * 255.0f + 0.5f));
}

void CtrAppearEffect::LateUpdate() {
  if (lightness != -1) return;
  alpha += 2 * scene().clock().deltaTime();
  if (alpha >= 1) {
    alpha = 1;
    lightness = 1;
  }
  Apply();
}

void CtrAppearEffect::OnDisable() {
  alpha = 0;
  Apply();
  lightness = -1;
}

}  // namespace tolm
