#pragma once
// Helpers the widgets share: the camera that sees a widget, its size, the hit box that makes it
// touchable, and the call of a button's operation.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace tolm {

class BoxCollider2D;
class Camera;

// The camera of the nearest ancestor (or the object itself) that has one; else the camera of the
// object's layer; else the world camera. Null when the scene has none.
Camera* FindViewCamera(GameObject& object);

// The widget's size in local units: its sprite's set size, {0, 0} when it has none.
Vec2 WidgetSize(const GameObject& object);

// Calls a button's operation by name on its target (with the text parameter unless it is
// empty); a target without that operation is logged once per press, naming both.
void CallOperation(const GameObject& button, GameObject* target, const std::string& operation,
                   const std::string& parameter);

// The object's first collider; when it has none, a new box of WidgetSize (or `fallback` when
// that is empty). Returns the box only when it was made here.
BoxCollider2D* EnsureHitBox(GameObject& object, Vec2 fallback = {100, 100});

}  // namespace tolm
