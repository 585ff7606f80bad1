#include "world/RopeLine.h"

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "state/Tags.h"

namespace tolm {

void RopeLine::Awake() {
  sprite = gameObject().GetComponent<Sprite>();
}

void RopeLine::LateUpdate() {
  GameObject* diver = scene().FindWithTag(tags::kChar);
  if (!top || !diver || !sprite) return;
  Vec3 from = top->position();
  Vec3 to = diver->transform().position();
  float bottom = to.y + hand_offset.y;
  float length = from.y - bottom;
  if (length <= 0) {
    sprite->size.y = 0;
    return;
  }
  // The rope hangs from the block straight above the hands; it keeps its own depth.
  Vec3 here = transform().position();
  transform().SetPosition({to.x + hand_offset.x, bottom + length / 2, here.z});
  sprite->size.y = length;
}

}  // namespace tolm
