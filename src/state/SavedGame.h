#pragma once
// The saved game as data, for what handles a save as a whole: the save code, the check of a
// backup, and the rescue of a save whose store file was found damaged.
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/TamperStore.h"

namespace tolm {

class GameVarRecord;

struct SavedValue {
  std::string_view key;    // the save table's own text, alive for the whole program
  TamperStore::Kind kind;  // stored as an integer (int32 fields, flags) or as a text (uint64)
  std::string value;       // as checked: decimal digits for both kinds
  friend bool operator==(const SavedValue&, const SavedValue&) = default;
};

// The saved fields of `r`, in the order of the save, as Save writes them.
std::vector<SavedValue> SavedValues(const GameVarRecord& r);
// Writes `values` with fresh checks as one durable transaction: all of them or, with an error
// line, nothing. Integers must be decimal texts within int32.
bool WriteSavedValues(TamperStore& store, const std::vector<SavedValue>& values);
// Whether `store` holds a whole save: every saved key, of its kind, with a check that holds.
bool HoldsWholeSave(const TamperStore& store);

// What Load did about a store file it found damaged (and set aside): the newest good backup came
// back in its place, or there was none and the game starts afresh.
enum class SaveRescue { None, FromBackup, NoBackup };
// The rescue not told to the player yet; None once taken.
SaveRescue TakeSaveRescue();

}  // namespace tolm
