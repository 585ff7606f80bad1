#include "shell/ParticleAutoDestruct.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteAnimator.h"

namespace tolm {

namespace {

// Whether the object carries an animation at all, and whether any of them still plays.
void Survey(const GameObject& object, bool& has, bool& alive) {
  for (auto* animator : object.GetComponents<SpriteAnimator>()) {
    has = true;
    alive = alive || animator->IsPlaying();
  }
  for (const GameObject* child : object.children()) Survey(*child, has, alive);
}

}  // namespace

void ParticleAutoDestruct::OnEnable() {
  StartCoroutine(CheckSpent());
}

Routine ParticleAutoDestruct::CheckSpent() {
  for (;;) {
    co_await wait_seconds(0.5f);
    bool has = false, alive = false;
    Survey(gameObject(), has, alive);
    if (has && !alive) {
      scene().Destroy(&gameObject());
      co_return;
    }
  }
}

}  // namespace tolm
