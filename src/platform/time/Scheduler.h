#pragma once
// Invocations and routines of a scene.
//
// An invocation is keyed by (owner, name) and has a first delay and, when repeating, a period.
// In each scheduler step it runs once for every period that has elapsed, in order of due time,
// so a 0.01 s countdown keeps real seconds at any frame rate. Invocations go on while their
// object is hidden; they end when cancelled or when the owner is destroyed. One added during a
// step first runs in a later step.
//
// Routines (see Routine.h) are resumed in the same step once their wait is over.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/time/Routine.h"

namespace tolm {

class Component;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  ~Scheduler();

  void Invoke(Component* owner, std::string name, std::function<void()> fn, double now, float delay);
  void InvokeRepeating(Component* owner, std::string name, std::function<void()> fn, double now,
                       float delay, float period);
  bool IsInvoking(const Component* owner, std::string_view name) const;
  bool IsInvoking(const Component* owner) const;
  void CancelInvoke(const Component* owner, std::string_view name);
  void CancelInvoke(const Component* owner);

  // Starts a routine and runs it up to its first wait. Returns 0 when it finished at once.
  RoutineId StartRoutine(Component* owner, Routine routine, double now, int64_t frame);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component* owner);
  bool IsRunning(RoutineId id) const;

  // Runs what is due at scaled time `now` in frame `frame`: invocations, then routines.
  void Tick(double now, int64_t frame);

  double now() const { return now_; }
  int64_t frame() const { return frame_; }
  size_t invocationCount() const;
  size_t routineCount() const { return routines_.size(); }

  // For the awaiters in Routine.h: the routine being resumed right now.
  struct RoutineEntry;
  static RoutineEntry* Current();
  // Makes `h` the next coroutine the running routine's resume loop resumes.
  static void ContinueWith(co::coroutine_handle<> h);

 private:
  struct Invocation {
    Component* owner;
    std::string name;
    std::function<void()> fn;
    double due;
    double period;  // 0 for a one-shot invocation
    uint64_t seq;
    bool cancelled = false;
  };
  struct Due {
    double due;
    uint64_t seq;
    std::shared_ptr<Invocation> inv;
    bool operator>(const Due& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  void Add(Component* owner, std::string name, std::function<void()> fn, double due, double period);
  void Forget(const std::shared_ptr<Invocation>& inv);
  void ResumeRoutines(double now, int64_t frame);
  void Resume(RoutineEntry& entry);

  std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue_;
  std::vector<std::shared_ptr<Invocation>> added_while_ticking_;
  std::unordered_map<const Component*, std::vector<std::shared_ptr<Invocation>>> by_owner_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  bool ticking_ = false;
  uint64_t next_seq_ = 1;
  RoutineId next_routine_ = 1;
  double now_ = 0;
  int64_t frame_ = 0;
};

struct Scheduler::RoutineEntry {
  RoutineId id;
  Component* owner;
  Routine::Handle root;
  co::coroutine_handle<> resume;  // the innermost routine waiting
  co::coroutine_handle<> next;    // handed over inside the resume loop (child start, child end)
  Scheduler* scheduler;
  double until = 0;               // resume once the scaled time reaches this
  int64_t after_frame = 0;        // and the frame is later than this
  bool running = false;
  bool stop = false;
};

}  // namespace tolm
