#pragma once
// A text of the game in its two languages, for the tables of labels, names and tips.
#include "state/GameVar.h"

namespace tolm {

struct Bilingual {
  const char* korean;
  const char* english;
  // The text of the display language ("Korean" shows Korean, any other value English).
  const char* Pick() const { return GameVar.nara == "Korean" ? korean : english; }
};

}  // namespace tolm
