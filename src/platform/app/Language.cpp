/*
 * Finds the device's language and gives it an English name. DeviceLanguage walks SDL's list of
 * preferred locales and passes the first usable code to LanguageName, which looks it up in a fixed
 * table. Both answer "Unknown" when they find nothing.
 */
#include "platform/app/Language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace tolm {

namespace {

// ISO 639-1 codes and the names the game's engine family uses for system languages.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string LanguageName(std::string_view code) {
  // "ko", "ko_KR", "ko-KR.UTF-8": the language is the leading letters.
  std::string lang;
  // The whole run of letters is kept, so "fil" stays three letters and does not match "fi". An
  // empty code, or one that starts with another character, matches no row.
  for (char c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  for (auto [iso, name] : kLanguages)
    if (iso == lang) return std::string(name);
  return "Unknown";
}

std::string DeviceLanguage() {
  // The list may be null; otherwise an entry with a null language ends it.
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "Unknown";
  // "C" and "POSIX" name no language; the next preference may.
  for (SDL_Locale* l = locales; l && l->language; ++l) {
    std::string_view code = l->language;
    if (code == "C" || code == "POSIX") continue;
    // The first real preference decides, even if the table lacks it; later ones are not tried.
    name = LanguageName(code);
    break;
  }
  // One call frees the whole list, and `name` is a string of its own by then.
  SDL_free(locales);
  return name;
}

}  // namespace tolm
