#pragma once
// Calls posted from any thread, run later on the game thread by whoever drains the inbox each
// frame. Advertising and account SDKs may answer on their own threads; game state is only touched
// from the drain.
#include <functional>
#include <mutex>
#include <vector>

namespace tolm {

class GameThreadInbox {
 public:
  // Any thread: queue `fn` for the next drain.
  void Post(std::function<void()> fn);
  // Game thread: runs what was posted before the call, in posting order; calls posted meanwhile
  // wait for the next drain.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace tolm
