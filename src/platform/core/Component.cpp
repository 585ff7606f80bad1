/*
 * Holds a component's enabled state and its message handlers, and passes timers and routines to
 * the scene's scheduler with this component as their owner. The scene is reached through object_,
 * which is still null during construction, so a constructor may register handlers but not start
 * timers or routines.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tolm {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the hook runs, so that OnEnable already sees isActiveAndEnabled() as true;
  // AudioSource::Play, called from its OnEnable, depends on this.
  enabled_ = on;
  // Set ahead of the return below, so enabling a component on a hidden object still raises it.
  if (on) object_->scene().start_pending_ = true;
  if (!awoken_ || removed_ || !object_->activeInHierarchy()) return;
  if (on)
    OnEnable();
  else
    OnDisable();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && object_->activeInHierarchy();
}

void Component::Answer(std::string name, std::function<void()> handler) {
  // Both kinds of handler share one list, so Answer also replaces an AnswerText handler of the
  // same name.
  AnswerText(std::move(name), [h = std::move(handler)](const std::string&) { h(); });
}

void Component::AnswerText(std::string name, std::function<void(const std::string&)> handler) {
  auto wrapped = [h = std::move(handler)](const MessageArg& arg) { h(arg.text()); };
  // Replacing in place keeps names unique, which lets Receive stop at the first match.
  for (auto& [n, fn] : handlers_)
    if (n == name) {
      fn = std::move(wrapped);
      return;
    }
  handlers_.emplace_back(std::move(name), std::move(wrapped));
}

bool Component::Receive(std::string_view name, const MessageArg& arg) {
  for (auto& [n, fn] : handlers_)
    if (n == name) {
      // Without the copy, a handler that calls Answer could destroy the function being run, by
      // overwriting it or by making handlers_ reallocate.
      auto handler = fn;  // the handler may replace itself
      handler(arg);
      return true;
    }
  return false;
}

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
  scene().scheduler().Invoke(this, std::move(name), std::move(fn), scene().clock().timeAsDouble(),
                             delay);
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float period) {
  scene().scheduler().InvokeRepeating(this, std::move(name), std::move(fn),
                                      scene().clock().timeAsDouble(), delay, period);
}

bool Component::IsInvoking(std::string_view name) const {
  return scene().scheduler().IsInvoking(this, name);
}
bool Component::IsInvoking() const { return scene().scheduler().IsInvoking(this); }
void Component::CancelInvoke(std::string_view name) { scene().scheduler().CancelInvoke(this, name); }
void Component::CancelInvoke() { scene().scheduler().CancelInvoke(this); }

RoutineId Component::StartCoroutine(Routine routine) {
  // enabled_ is not tested: a disabled component on an active object can still start routines. An
  // id of 0 means nothing started.
  if (removed_ || !object_->activeInHierarchy()) {
    LogError("routine not started: '{}' is hidden", object_->name());
    return 0;
  }
  return scene().scheduler().StartRoutine(this, std::move(routine), scene().clock().timeAsDouble(),
                                          scene().clock().frameCount());
}

void Component::StopCoroutine(RoutineId id) { scene().scheduler().StopRoutine(id); }
void Component::StopAllCoroutines() { scene().scheduler().StopRoutines(this); }

}  // namespace tolm
