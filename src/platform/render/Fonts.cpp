#include "platform/render/Fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>
#include <tuple>

namespace tolm {

namespace {

#ifndef __EMSCRIPTEN__
// The file fontconfig matches for the pattern, only if it really is the family asked for:
// fontconfig answers every query with some font, usually DejaVu, which has no Hangul.
std::filesystem::path Match(const char* pattern_text, const char* family) {
  std::filesystem::path path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
  if (!pattern) return path;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    bool family_ok = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
      if (std::string_view(reinterpret_cast<char*>(name)) == family) family_ok = true;
    FcChar8* file = nullptr;
    if (family_ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}
#endif

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

FontLookup FindFonts(const std::filesystem::path& regular_override,
                     const std::filesystem::path& bold_override) {
  FontLookup out;
  // A file the player named must exist; it is not replaced by a found one behind their back.
  for (auto [given, option, file] : {std::tuple{&regular_override, "--font", &out.files.regular},
                                     std::tuple{&bold_override, "--font-bold", &out.files.bold}}) {
    if (given->empty()) continue;
    if (!IsFile(*given)) {
      out.files = {};
      out.error = "the font file " + given->string() + " given with " + option + " does not exist";
      return out;
    }
    *file = *given;
  }
#ifdef __EMSCRIPTEN__
  // A browser has no fontconfig: the web build names the font files of its data package.
  if (out.files.regular.empty()) {
    out.error = "no font for the labels: the web build names its font files with --font";
    return out;
  }
#else
  if (out.files.regular.empty() || (out.files.bold.empty() && regular_override.empty())) {
    if (!FcInit()) {
      out.error = "fontconfig cannot start, so the font NanumGothic cannot be found";
      return out;
    }
    if (out.files.regular.empty())
      out.files.regular = Match("NanumGothic:weight=regular", "NanumGothic");
    if (out.files.bold.empty()) out.files.bold = Match("NanumGothic:weight=bold", "NanumGothic");
  }
#endif
  if (!IsFile(out.files.regular)) {
    out.files = {};
    out.error =
        "no font for the labels: NanumGothic was not found through fontconfig. Install the "
        "Debian package fonts-nanum, or name a font file with --font FILE";
    return out;
  }
  // A bold face that is the regular file (or none at all) is emboldened instead.
  if (!IsFile(out.files.bold) || out.files.bold == out.files.regular) {
    out.files.bold = out.files.regular;
    out.files.syntheticBold = true;
  }
  return out;
}

}  // namespace tolm
