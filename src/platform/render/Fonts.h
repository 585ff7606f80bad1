#pragma once
// The label fonts: NanumGothic regular and bold found through fontconfig, unless a font file is
// named (--font); a named file without a bold companion is made bold by the font renderer.
#include <filesystem>
#include <string>

namespace tolm {

struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
  bool syntheticBold = false;  // bold is the regular file, emboldened
};

struct FontLookup {
  FontFiles files;
  std::string error;  // empty when both files were found
};

// Finds the fonts; `regular_override` and `bold_override` are files given by the player.
FontLookup FindFonts(const std::filesystem::path& regular_override = {},
                     const std::filesystem::path& bold_override = {});

}  // namespace tolm
