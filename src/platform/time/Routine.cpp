#include "platform/time/Routine.h"

#include "platform/core/Log.h"

namespace tolm {

co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto parent = h.promise().continuation) return parent;
  return co::noop_coroutine();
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

co::coroutine_handle<> Routine::await_suspend(co::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  return handle_;
}

}  // namespace tolm
