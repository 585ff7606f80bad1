#pragma once
// The saved game's keys as the save format fixes them, written out independently of the code so
// that a key missed, renamed or stored as the wrong type shows.
#include <functional>
#include <string>
#include <vector>

#include "state/GameVar.h"

namespace tolm::test {

enum class Stored { Text, Integer, Flag };

struct SavedField {
  std::string key;
  Stored stored;
  std::function<uint64_t(const GameVarRecord&)> get;  // the field's value, widened
  std::function<void(GameVarRecord&, uint64_t)> set;  // narrowed to the field's type
};

// All 111, in the order of the save.
const std::vector<SavedField>& SavedFields();

// Gives every saved field a value drawn from `seed` (flags included); coin becomes `seed`.
void FillSaved(GameVarRecord& g, uint64_t seed);

}  // namespace tolm::test
