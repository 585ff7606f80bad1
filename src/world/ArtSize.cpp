/*
 * Looks up a picture's size by its file name without folder or extension. The first lookup walks
 * the art folder, parses the start of each SVG there and keeps the results in a static map. Later
 * lookups only search that map, so files changed afterwards are not seen.
 */
#include "world/ArtSize.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace tolm {

namespace {

std::filesystem::path ArtFolder() {
  const char* env = std::getenv("TOLM_SOURCE_DIR");
  std::string root = (env && *env) ? env : TOLM_SOURCE_DIR;
  return std::filesystem::path(root) / "assets/art";
}

// The width and height attributes of the first <svg ...> tag.
Vec2 ReadSvgSize(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Only the first 2048 bytes are searched; gcount then cuts the buffer to what a shorter file
  // held.
  std::string head(2048, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  auto open = head.find("<svg");
  if (open == std::string::npos) return {};
  std::string tag = head.substr(open, head.find('>', open) - open);
  // The leading \s keeps stroke-width from passing for width. In width="640px" the captured number
  // is 640.
  static const std::regex kWidth(R"(\swidth="([0-9.]+))"), kHeight(R"(\sheight="([0-9.]+))");
  std::smatch w, h;
  if (!std::regex_search(tag, w, kWidth) || !std::regex_search(tag, h, kHeight)) return {};
  return {std::stof(w[1].str()), std::stof(h[1].str())};
}

// Every picture under the art folder by name, read on first use.
std::map<std::string, Vec2, std::less<>> ReadAll() {
  std::map<std::string, Vec2, std::less<>> sizes;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(ArtFolder(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".svg")
      sizes[it->path().stem().string()] = ReadSvgSize(it->path());
  return sizes;
}

}  // namespace

Vec2 ArtNaturalSize(std::string_view sprite) {
  static const std::map<std::string, Vec2, std::less<>> sizes = ReadAll();
  auto it = sizes.find(sprite);
  return it == sizes.end() ? Vec2{} : it->second;
}

}  // namespace tolm
