/*
 * One coroutine starts the first pair after 0.5 seconds and the second 0.3 seconds later, at 0.8;
 * null animators are skipped.
 */
#include "world/Pado.h"

#include "platform/render/SpriteAnimator.h"

namespace tolm {

namespace {
void PlayDung(SpriteAnimator* a, SpriteAnimator* b) {
  for (SpriteAnimator* ani : {a, b})
    if (ani) ani->Play("dung");
}
}  // namespace

void Pado::Start() {
  StartCoroutine(Waves());
}

Routine Pado::Waves() {
  co_await wait_seconds(0.5f);
  PlayDung(pado_ani_1, pado_ani_2);
  co_await wait_seconds(0.3f);
  PlayDung(pado_ani_3, pado_ani_4);
}

}  // namespace tolm
