#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks in the frame order of the
// engine contract; components answer messages by name and own invocations and routines.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Message.h"
#include "platform/time/Routine.h"

namespace tolm {

class GameObject;
class Scene;
class Transform;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  // Switching a component runs OnEnable/OnDisable when its object is active.
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Hooks, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}  // every frame after movement
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Messages by name. A handler registered twice for one name replaces the first.
  void Answer(std::string name, std::function<void()> handler);
  void AnswerText(std::string name, std::function<void(const std::string&)> handler);
  // Delivers a message; false when this component does not answer it.
  bool Receive(std::string_view name, const MessageArg& arg);

  // Invocations keyed by (this component, name); see Scheduler for the timing rules.
  void Invoke(std::string name, std::function<void()> fn, float delay);
  void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float period);
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view name);
  void CancelInvoke();

  // Routines run until done, until stopped, or until this object is hidden or destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool removed_ = false;
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> handlers_;
};

}  // namespace tolm
