#pragma once
// Rules that hold after every frame of any play, checked from what the frame changed:
// - the harpoon stock is never above the capacity (so never wrapped below zero either);
// - at most one power boost and one auto-shooting boost run;
// - levels, kinds, the best step, counters and owned items never fall;
// - money moves only by what the game pays and charges: every hit, kill, float catch, coin
//   pickup and exchange that the frame shows (PlayEvents: damage and kill texts, pickups
//   arriving, the float's "jji"; the exchange screen open with its gems gone), less the prices
//   of the upgrade levels and tool kinds it bought. The amounts come from the reward and price
//   rules at the moment.
// A frame's rewards are valued with the state before the frame or after it (hits land in the
// physics step, before the buttons of the same frame act; a coin pickup lands during Update).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "scenes/PlayEvents.h"
#include "state/GameVar.h"

namespace tolm {
class Scene;
class StorePop;
}  // namespace tolm

namespace tolm::test {

// What the checks have seen since the start: the money rule explained this much.
struct PaymentsSeen {
  uint64_t hits = 0, kills = 0, floats = 0, coins = 0, exchanges = 0;
  uint64_t upgrade_levels = 0, tool_kinds = 0;
  uint64_t frames = 0;
  uint64_t reloads = 0;  // the play scene was built while checked (after the intro, a backup)
};

class Invariants {
 public:
  // Takes the state of `scene` now as the baseline.
  explicit Invariants(Scene& scene);

  // Checks the frame that ran since the last call (or the baseline); returns one line per broken
  // rule, empty when all hold. The state after the frame becomes the next baseline. A frame that
  // built the play scene again (a backup loaded: the game starts over with it) is not checked:
  // the record starts over, as after a restart.
  std::vector<std::string> Check();
  // Forgets the baseline: after a restart or a reset the record starts over.
  void Rebase();
  const PaymentsSeen& seen() const { return seen_; }

 private:
  void CheckMoney(const PlayEventCounts& events, std::vector<std::string>& out);
  void CheckNeverFalls(std::vector<std::string>& out) const;
  void CheckStockAndBoosts(std::vector<std::string>& out) const;
  uint64_t Spent(std::string& what) const;
  StorePop* Store();  // the exchange screen's component, null when there is none

  Scene* scene_;
  ObjectRef play_scene_;  // the dive controller's object of the scene checked
  ObjectRef store_object_;
  StorePop* store_ = nullptr;
  GameVarRecord before_;
  PlayEvents events_;
  bool store_shown_ = false;  // the exchange screen was shown before the frame
  uint64_t frame_ = 0;
  PaymentsSeen seen_;
};

}  // namespace tolm::test
