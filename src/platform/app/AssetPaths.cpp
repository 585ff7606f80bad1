/*
 * Finds the assets and art folders by trying an environment variable first and then fixed places;
 * a variable set to nothing counts as unset.
 */
#include "platform/app/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace tolm {

std::filesystem::path DefaultAssetsDir() {
  if (const char* env = std::getenv("TOLM_ASSETS_DIR"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path beside = std::filesystem::path(base) / "assets";
    SDL_free(base);
    std::error_code ec;
    // With an error_code, a failed lookup gives false instead of throwing.
    if (std::filesystem::is_directory(beside / "art", ec)) return beside;
  }
  return std::filesystem::path(TOLM_SOURCE_DIR) / "assets";
}

std::filesystem::path DefaultArtDir() {
  if (const char* env = std::getenv("TOLM_ART_DIR"); env && *env) return env;
  return DefaultAssetsDir() / "art";
}

}  // namespace tolm
