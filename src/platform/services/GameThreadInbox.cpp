/*
 * Passes calls between threads by swapping the queue out under the lock, then running them
 * unlocked so they may Post again.
 */
#include "platform/services/GameThreadInbox.h"

#include <utility>

namespace tolm {

void GameThreadInbox::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  queued_.push_back(std::move(fn));
}

void GameThreadInbox::Drain() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(queued_);
  }
  for (auto& fn : ready)
    if (fn) fn();
}

}  // namespace tolm
