#pragma once
// What the play showed and played since the last look, counted the way a player notices it:
// a damage text over a fish for every hit, a money text for every kill, a coin pickup reaching
// the money counter, the "jji" of a float catch. The automatic player counts its kills with it,
// and the play tests check the money against it.
#include <cstdint>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace tolm {

class Scene;

struct PlayEventCounts {
  uint64_t hits = 0;    // damage texts ("-12")
  uint64_t kills = 0;   // kill money texts ("300", "300원")
  uint64_t coins = 0;   // coin pickups that arrived
  uint64_t floats = 0;  // fish caught by the boat's floats
};

class PlayEvents {
 public:
  // Counts from now on.
  explicit PlayEvents(Scene& scene);
  // The events since the last call (or since the start).
  PlayEventCounts Take();
  // Forgets what happened until now (a new scene, a restart).
  void Skip();

 private:
  Scene& scene_;
  uint64_t last_id_ = 0;          // objects up to this id have been looked at
  size_t sounds_seen_ = 0;        // entries of the audio record looked at
  std::vector<ObjectRef> coins_;  // pickups in flight
};

}  // namespace tolm
