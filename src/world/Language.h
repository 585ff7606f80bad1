#pragma once
// The dive world writes its texts in Korean when GameVar.nara is "Korean", in English otherwise.
#include <string>

#include "state/GameVar.h"

namespace tolm {

inline bool IsKorean() {
  return GameVar.nara == "Korean";
}

// The Korean or the English text, by the display language.
inline std::string ByLanguage(std::string korean, std::string english) {
  return IsKorean() ? std::move(korean) : std::move(english);
}

}  // namespace tolm
