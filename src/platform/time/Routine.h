#pragma once
// Timed routines as C++20 coroutines:
//   Routine Blink() { for (;;) { co_await wait_seconds(1); Toggle(); } }
// A Routine is started by Component::StartCoroutine; awaiting another Routine runs it to its end
// before going on. Routines are resumed in the scheduler step of the frame.
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/time/Coroutine.h"

namespace tolm {

using RoutineId = uint64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  struct promise_type {
    co::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception();
  };

  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a child of the awaiting one. The scheduler resumes one
  // routine after the other in a loop (no symmetric transfer: WebAssembly has no tail calls).
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(co::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Suspends the running routine until `seconds` of scaled game time have passed (at least until
// the next frame). Under time scale 0 it never resumes.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline WaitSeconds wait_seconds(float seconds) { return WaitSeconds{seconds}; }

// Suspends the running routine until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline NextFrame next_frame() { return NextFrame{}; }

}  // namespace tolm
