/*
 * Runs delayed calls in due order and then resumes waiting coroutines, both from Tick. A call is
 * shared between the queue and a per-owner list: cancelling flags it and drops it from the list,
 * and the queue skips it when it comes up. A routine's entry holds its root frame and the handle
 * to resume next; g_current points to the entry being run, which is how awaiters find where to
 * record their wait.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tolm {
namespace {
// Frame times accumulate in binary floating point; a due time within this of now counts as due.
constexpr double kDueSlack = 1e-6;
// A zero period would run forever inside one step.
constexpr double kMinPeriod = 1e-4;

Scheduler::RoutineEntry* g_current = nullptr;
}  // namespace

Scheduler::~Scheduler() {
  for (auto& r : routines_)
    if (r->root) r->root.destroy();
}

void Scheduler::Invoke(Component* owner, std::string name, std::function<void()> fn, double now,
                       float delay) {
  Add(owner, std::move(name), std::move(fn), now + delay, 0.0);
}

void Scheduler::InvokeRepeating(Component* owner, std::string name, std::function<void()> fn,
                                double now, float delay, float period) {
  Add(owner, std::move(name), std::move(fn), now + delay, std::max<double>(period, kMinPeriod));
}

void Scheduler::Add(Component* owner, std::string name, std::function<void()> fn, double due,
                    double period) {
  auto inv = std::make_shared<Invocation>(
      Invocation{owner, std::move(name), std::move(fn), due, period, next_seq_++});
  by_owner_[owner].push_back(inv);
  // Held back until the queue loop ends, so a call that invokes itself again with no delay runs in
  // the next Tick instead of looping in this one.
  if (ticking_)
    added_while_ticking_.push_back(inv);
  else
    queue_.push(Due{inv->due, inv->seq, inv});
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
  auto it = by_owner_.find(owner);
  if (it == by_owner_.end()) return false;
  for (auto& inv : it->second)
    if (inv->name == name) return true;
  return false;
}

bool Scheduler::IsInvoking(const Component* owner) const {
  auto it = by_owner_.find(owner);
  return it != by_owner_.end() && !it->second.empty();
}

void Scheduler::CancelInvoke(const Component* owner, std::string_view name) {
  auto it = by_owner_.find(owner);
  if (it == by_owner_.end()) return;
  auto& list = it->second;
  for (auto& inv : list)
    if (inv->name == name) inv->cancelled = true;
  std::erase_if(list, [](auto& inv) { return inv->cancelled; });
  if (list.empty()) by_owner_.erase(it);
}

void Scheduler::CancelInvoke(const Component* owner) {
  auto it = by_owner_.find(owner);
  if (it == by_owner_.end()) return;
  for (auto& inv : it->second) inv->cancelled = true;
  by_owner_.erase(it);
}

void Scheduler::Forget(const std::shared_ptr<Invocation>& inv) {
  auto it = by_owner_.find(inv->owner);
  if (it == by_owner_.end()) return;
  std::erase(it->second, inv);
  if (it->second.empty()) by_owner_.erase(it);
}

size_t Scheduler::invocationCount() const {
  size_t n = 0;
  for (auto& [owner, list] : by_owner_) n += list.size();
  return n;
}

void Scheduler::Tick(double now, int64_t frame) {
  now_ = now;
  frame_ = frame;
  ticking_ = true;
  while (!queue_.empty() && queue_.top().due <= now + kDueSlack) {
    // The copy keeps the invocation alive after the pop, even if its own function cancels it.
    Due top = queue_.top();
    queue_.pop();
    auto& inv = top.inv;
    if (inv->cancelled) continue;
    if (inv->period == 0.0) Forget(inv);  // one-shot: no longer "invoking" while it runs
    inv->fn();
    if (inv->period > 0.0 && !inv->cancelled) {
      // Counts from the previous due time, not from now, so late frames cause no drift. With
      // period 0.5 and due 1.0, a Tick at 2.2 runs it for 1.0, 1.5 and 2.0 and leaves it due at
      // 2.5.
      inv->due += inv->period;
      queue_.push(Due{inv->due, inv->seq, inv});
    }
  }
  ticking_ = false;
  for (auto& inv : added_while_ticking_)
    if (!inv->cancelled) queue_.push(Due{inv->due, inv->seq, inv});
  added_while_ticking_.clear();
  ResumeRoutines(now, frame);
}

// ---- routines ----

Scheduler::RoutineEntry* Scheduler::Current() { return g_current; }

// Only records the handle; the loop in Resume picks it up once the current coroutine has
// suspended, so long chains do not deepen the stack.
void Scheduler::ContinueWith(co::coroutine_handle<> h) {
  if (g_current)
    g_current->next = h;
  else
    LogError("a routine awaited another outside the scheduler");
}

// Runs the routine at once up to its first wait. The returned id is 0 when it was empty, finished
// or was stopped during that run, as nothing is left to track.
RoutineId Scheduler::StartRoutine(Component* owner, Routine routine, double now, int64_t frame) {
  now_ = now;
  frame_ = frame;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = next_routine_++;
  entry->owner = owner;
  entry->root = routine.Release();
  entry->resume = entry->root;
  entry->scheduler = this;
  entry->after_frame = frame;
  if (!entry->root) return 0;
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  Resume(e);
  RoutineId id = e.id;
  if (e.root.done() || e.stop) {
    e.root.destroy();
    // Looked up by id because the routine may have started others, so its entry need not be the
    // last.
    std::erase_if(routines_, [id](auto& r) { return r->id == id; });
    return 0;
  }
  return id;
}

// The previous entry is put back at the end because a running routine may start another, which
// nests this call.
void Scheduler::Resume(RoutineEntry& entry) {
  RoutineEntry* previous = g_current;
  g_current = &entry;
  entry.running = true;
  entry.next = entry.resume;
  // Awaiting a child sets next to the child, and the child's end sets it to the parent. A timed
  // wait leaves it empty, which ends the loop.
  while (entry.next) {
    co::coroutine_handle<> h = entry.next;
    entry.next = {};
    h.resume();
  }
  entry.running = false;
  g_current = previous;
}

void Scheduler::StopRoutine(RoutineId id) {
  // Only flagged, since the routine may be the one running; its frame is destroyed later, by
  // StartRoutine or the sweep in ResumeRoutines.
  for (auto& r : routines_)
    if (r->id == id) r->stop = true;
}

void Scheduler::StopRoutines(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->stop = true;
}

bool Scheduler::IsRunning(RoutineId id) const {
  for (auto& r : routines_)
    if (r->id == id && !r->stop) return true;
  return false;
}

void Scheduler::ResumeRoutines(double now, int64_t frame) {
  // Routines started while resuming wait for a later step; they are appended past `n`.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.stop || e.root.done()) continue;
    // Both conditions must hold: a routine that waits 0 seconds in frame 7 resumes in frame 8 at
    // the earliest.
    if (frame > e.after_frame && now + kDueSlack >= e.until) Resume(e);
  }
  std::erase_if(routines_, [](std::unique_ptr<RoutineEntry>& r) {
    // A frame still on the call stack must not be destroyed, so a running entry is kept for a
    // later sweep.
    if (r->running || !(r->stop || r->root.done())) return false;
    // Destroying the root also destroys the Routine objects living in it, whose destructors free
    // the child frames.
    r->root.destroy();
    return true;
  });
}

// ---- awaiters ----

void WaitSeconds::await_suspend(co::coroutine_handle<> h) const {
  auto* e = Scheduler::Current();
  if (!e) {
    LogError("wait_seconds outside a running routine");
    return;
  }
  // This is the innermost coroutine, not the root, so a wait inside a child resumes the child
  // directly.
  e->resume = h;
  e->until = e->scheduler->now() + seconds;
  e->after_frame = e->scheduler->frame();
}

void NextFrame::await_suspend(co::coroutine_handle<> h) const {
  auto* e = Scheduler::Current();
  if (!e) {
    LogError("next_frame outside a running routine");
    return;
  }
  e->resume = h;
  // Leaves the frame number as the only condition.
  e->until = 0;
  e->after_frame = e->scheduler->frame();
}

}  // namespace tolm
