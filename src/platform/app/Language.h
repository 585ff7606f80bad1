#pragma once
// Device language names as the game compares them ("Korean" picks the Korean texts).
#include <string>
#include <string_view>

namespace tolm {

// The English name of a language from a locale's language code: "ko" and "ko_KR" give "Korean",
// "en" gives "English", "ja" gives "Japanese"; a code not in the table gives "Unknown".
std::string LanguageName(std::string_view code);

// The device's preferred language by that name (SDL's preferred locales); "Unknown" when the
// device names none.
std::string DeviceLanguage();

}  // namespace tolm
