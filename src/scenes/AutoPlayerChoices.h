#pragma once
// What the automatic player buys, as plain rules of the game state (GameVar): the cheapest upgrade
// worth having now, the tool and heritage item it can take, and when a boost pays off. The player
// reads the same things on the screens (prices, levels, conditions); keeping the choices apart
// from the taps lets them be read and changed in one place.
#include <bitset>

namespace tolm {

// Upgrade rows the current shopping round has already seen refused (index 1..10).
using RefusedRows = std::bitset<11>;

// The upgrade row (1..10) to buy next, 0 when none is worth buying or affordable now. Among the
// rows that help the next dive it takes the cheapest: harpoon power while no cap refuses it,
// capacity and production while they keep up with the cost per shot, oxygen up to its tank cap,
// the rope while it reaches fewer than three steps past the best one, storage once fewer than
// 40 places are free, and the shot delay with gems to spare. Critical chance, critical power and
// the gift-box chance are left alone: they help little for what they cost.
int ChooseUpgrade(const RefusedRows& refused);

// Whether the rope reaches fewer than three steps past the best one.
bool NeedRope();
// Whether the boat has fewer than 40 free places.
bool NeedStorage();

// The tool line (1 harpoon, 2 oxygen tank, 3 boat) whose next kind may be bought and is
// affordable now, 0 when none.
int ChooseTool();

// The heritage item (index 0..5 in the screen's order) whose conditions hold, not yet owned and
// affordable with gems, 0-based; -1 when none.
int ChooseHeritage();

// Whether to start the x10 power boost at the step the diver is at: always during the time mode
// (gems allowing), otherwise only with gems to spare.
bool WantPowerBoost();

}  // namespace tolm
