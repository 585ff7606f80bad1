#pragma once
// The one place that picks the coroutine header: <coroutine> where the library has it,
// <experimental/coroutine> on the web toolchain's older libc++.
#if __has_include(<coroutine>)
#include <coroutine>
namespace tolm::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tolm::co
#else
#include <experimental/coroutine>
namespace tolm::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tolm::co
#endif
