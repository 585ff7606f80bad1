#pragma once
// The press-down button: it acts in the frame the finger touches down on it, when nothing lies
// in front of it, by calling an operation by name on a target object (with an optional text),
// then raising ButtonUpEvent and ButtonPressedEvent. Lifting the finger does nothing; holding
// does not repeat; only a new touch-down acts again.
//
//   auto& b = tab.AddComponent<Buttondownclick>();
//   b.targetObject = ui_manager;  b.messageName = "hadan_button";  b.SendParameter = "store";
//   b.ButtonPressedEvent.Subscribe(*this, [](Buttondownclick&) { ... });
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class Camera;
class Collider2D;
class Sprite;

class Buttondownclick : public Component {
 public:
  ComponentRef<Camera> viewCamera;  // found at start when not set (see FindViewCamera)
  ObjectRef targetObject;           // none: only the events are raised
  std::string messageName;
  std::string SendParameter;  // empty: the operation is called without an argument
  // Each handler receives the button. Only ButtonUpEvent and ButtonPressedEvent are raised;
  // the other two are there for subscribers.
  Event<Buttondownclick&> ButtonPressedEvent, ButtonAutoFireEvent, ButtonDownEvent, ButtonUpEvent;
  Sprite* sprite = nullptr;   // the button's own sprite, taken at start
  bool buttonDown = false;    // a press is being handled
  bool pressFeedback = true;  // tint the sprite while the finger stays on after a press

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  // The press itself, as a touch-down on the button does it.
  void HandlePress();

 private:
  int64_t press_frame_ = -1;
};

}  // namespace tolm
