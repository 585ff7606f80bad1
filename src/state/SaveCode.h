#pragma once
// The save code: the whole saved game as one line of plain ASCII a player can keep anywhere and
// paste back. "TOLM" + version + "-" + base64url (no padding) of a compact binary form:
//   varint count, then for each saved value in the order of the save: varint length + the value's
//   text (decimal digits), 1 byte key-list index, 16 bytes digest of its tamper check;
//   then 4 bytes: the start of the MD5 of the prefix and everything before them.
// Blanks and line breaks in a pasted code are ignored. The outer checksum catches typing and
// cutting mistakes; the tamper checks (made with the build's private key) catch a changed value.
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/TamperStore.h"
#include "state/SavedGame.h"

namespace tolm {

class GameVarRecord;

inline constexpr int kSaveCodeVersion = 1;

struct SignedValue {
  SavedValue saved;
  TamperStore::Check check;
};

struct SaveCodeContents {
  int version = kSaveCodeVersion;
  std::vector<SignedValue> values;
};

enum class SaveCodeProblem {
  None,
  Unreadable,  // not a save code, cut short, mistyped, or of another save table
  Newer,       // made by a newer version of the game
  Rejected,    // a value does not pass its tamper check
  NotWritten,  // good, but the store could not write it; nothing was changed
};

// ---- the format alone ----
// The code of `contents`. Values of the save table only: their keys are not written.
std::string WriteSaveCode(const SaveCodeContents& contents);
// Reads the format (no tamper checks yet); the keys and kinds come from the save table.
// `problem` is Unreadable or Newer when the contents could not be had.
struct ParsedSaveCode {
  SaveCodeProblem problem = SaveCodeProblem::None;
  SaveCodeContents contents;
};
ParsedSaveCode ParseSaveCode(std::string_view code);

// ---- the saved game ----
// The code of the saved fields of `game`, each with a fresh check of `keys`' key list.
std::string MakeSaveCode(const GameVarRecord& game, TamperStore& keys);
// Everything an import checks, writing nothing: the format, the version, the save table and
// every value's tamper check under `keys`. On None, `values` (when given) holds the save.
SaveCodeProblem CheckSaveCode(std::string_view code, const TamperStore& keys,
                              std::vector<SavedValue>* values = nullptr);
// Checks the code and, when it passes, replaces the saved game in `store` with it in one
// transaction (plain keys stay). Anything but None leaves the store as it was. The game state
// is not touched: the caller loads it.
SaveCodeProblem ImportSaveCode(std::string_view code, TamperStore& store);

}  // namespace tolm
