#pragma once
// Where the game's files are: the assets folder (art/, sounds/, config/) and the art in it.
#include <filesystem>

namespace tolm {

// $TOLM_ASSETS_DIR, else the assets folder beside the executable, else the source tree's.
std::filesystem::path DefaultAssetsDir();
// $TOLM_ART_DIR, else DefaultAssetsDir()/art.
std::filesystem::path DefaultArtDir();

}  // namespace tolm
