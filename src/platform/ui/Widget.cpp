/*
 * Shared steps for the widgets: choosing a camera, making an object touchable and sending a
 * button's message to its target.
 */
#include "platform/ui/Widget.h"

#include "platform/core/Log.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace tolm {

Camera* FindViewCamera(GameObject& object) {
  // A disabled or hidden camera is passed over and the search goes on upwards.
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* cam = o->GetComponent<Camera>(); cam && cam->isActiveAndEnabled()) return cam;
  if (Camera* cam = FindCamera(object.scene(), object.layer())) return cam;
  return FindCamera(object.scene(), Layer::World);
}

Vec2 WidgetSize(const GameObject& object) {
  const Sprite* sprite = object.GetComponent<Sprite>();
  return sprite ? sprite->size : Vec2{};
}

BoxCollider2D* EnsureHitBox(GameObject& object, Vec2 fallback) {
  // Null here means a collider already exists, not that something failed.
  if (object.GetComponent<Collider2D>()) return nullptr;
  Vec2 size = WidgetSize(object);
  // One empty side replaces the whole size: a sprite of 80 by 0 gets the default 100 by 100, not
  // 80 by 100.
  if (size.x <= 0 || size.y <= 0) size = fallback;
  return &object.AddComponent<BoxCollider2D>(size);
}

void CallOperation(const GameObject& button, GameObject* target, const std::string& operation,
                   const std::string& parameter) {
  // Having no target is allowed and not logged, since a button may only raise events.
  if (!target) return;
  bool answered = parameter.empty() ? target->SendMessage(operation)
                                    : target->SendMessage(operation, parameter);
  if (!answered)
    LogError("button '{}': '{}' has no operation '{}'", button.name(), target->name(), operation);
}

}  // namespace tolm
