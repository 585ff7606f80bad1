#pragma once
// A button that acts when the finger is lifted on it, for rows in scroll views: the press starts
// on a touch-down with nothing in front of the button, is cancelled when the pointer moves more
// than `dragThreshold` units away from where it went down (or a scroll view around it starts
// scrolling), and acts on release when nothing lies in front of it there either.
//
//   auto& row = item.AddComponent<ClickButton>();
//   row.targetObject = item_pop;  row.messageName = "Buy";  row.SendParameter = "3";
//   row.onClick.Subscribe(*this, [](ClickButton&) { ... });
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class Camera;

class ClickButton : public Component {
 public:
  ComponentRef<Camera> viewCamera;  // found at start when not set
  ObjectRef targetObject;           // none: only onClick is raised
  std::string messageName;
  std::string SendParameter;  // empty: the operation is called without an argument
  Event<ClickButton&> onClick;
  float dragThreshold = 12;  // scene units of the button's camera
  bool pressFeedback = true;

  // A press is under way (the finger went down on the button and has not moved off).
  bool pressing() const { return pressing_; }

  void Start() override;
  void OnDisable() override;
  void Update() override;

  // What a completed click does.
  void Click();

 private:
  bool FrontMost(Vec2 screen);
  Vec2 WorldPointer(Vec2 screen) const;
  bool ScrollClaimed(Vec2 moved) const;
  void Cancel();

  bool pressing_ = false;
  Vec2 down_at_;
  int64_t down_frame_ = -1;
};

}  // namespace tolm
