#pragma once
// What the automatic player buys, as plain rules of the game state (GameVar): the cheapest upgrade
// worth having now, the tool and heritage item it can take, and when a boost pays off. The player
// reads the same things on the screens (prices, levels, conditions); keeping the choices apart
// from the taps lets them be read and changed in one place.
#include <bitset>

namespace tolm {

// Upgrade rows the current shopping round has already seen refused (index 1..10).
using RefusedRows = std::bitset<11>;

// The upgrade row (1..10) to buy next, 0 when none is worth buying or affordable now. The storage
// level the rope gate waits for goes first; nothing while a wanted tool is affordable (ToolWanted:
// that money is the tool's, bought on the tool screen, and then the upgrades). Otherwise, among the
// rows that help the next dive, it takes the cheapest: harpoon power while no cap refuses it,
// capacity and production while they keep up with the cost per shot, oxygen up to its tank cap, the
// rope while it reaches fewer than three steps past the best one, storage once fewer than 40 places
// are free or while the rope gate waits for it, and the shot delay with gems to spare. Critical
// chance, critical power and the gift-box chance are left alone: they help little for what they
// cost.
int ChooseUpgrade(const RefusedRows& refused);

// Whether upgrade row n (1..10) is neither capped nor too dear now.
bool UpgradeAffordable(int n);

// Whether the rope reaches fewer than three steps past the best one.
bool NeedRope();
// Whether the boat has fewer than 40 free places.
bool NeedStorage();

// What the rope waits for while the boat's kind caps it (rope levels 49, 99 and 149) and a longer
// rope is wanted: a storage level (the next boat is sold once storage reaches kind x 30) or the
// boat itself. Nothing otherwise.
enum class RopeGate { None, Storage, Boat };
RopeGate RopeGateNeeds();
// Whether the money is there now for what the rope gate waits for (false without a gate).
bool RopeGateAffordable();

// Whether the next kind of tool line n (1 harpoon, 2 oxygen tank, 3 boat) is sold (the line's
// upgrade has reached kind x limit) and affordable now.
bool ToolAffordable(int n);

// The tool line (1 harpoon, 2 oxygen tank, 3 boat) to buy next, 0 when none is sold and
// affordable. The boat the rope gate waits for comes first; then, cheapest first, the lines whose
// upgrade the player wants now (a harpoon or tank: always; a boat: when storage runs short); the
// others last, cheapest first.
int ChooseTool();
// Whether the tool ChooseTool takes lifts the cap of an upgrade the player wants now (the
// harpoon's of harpoon power, the tank's of oxygen, the boat's of storage while storage runs short
// or the rope gate waits for it).
bool ToolWanted();

// The heritage item (index 0..5 in the screen's order) whose conditions hold, not yet owned and
// affordable with gems, 0-based; -1 when none.
int ChooseHeritage();

// Whether to start the x10 power boost at the step the diver is at: always during the time mode
// (gems allowing), otherwise only with gems to spare.
bool WantPowerBoost();

}  // namespace tolm
