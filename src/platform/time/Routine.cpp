/*
 * Links an awaited routine to its parent through the promise's continuation and leaves every
 * handover to the scheduler's loop. A Routine object destroys its coroutine frame unless Release
 * has given it away.
 */
#include "platform/time/Routine.h"

#include "platform/core/Log.h"
#include "platform/time/Scheduler.h"

namespace tolm {

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // The finished frame stays suspended, so its owner can still destroy it.
  if (auto parent = h.promise().continuation) Scheduler::ContinueWith(parent);
}

void Routine::promise_type::unhandled_exception() {
  LogError("a routine threw; the game cannot go on safely");
  std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(co::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  Scheduler::ContinueWith(handle_);
}

}  // namespace tolm
