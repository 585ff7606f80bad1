#pragma once
// Every SVG under the art folder, found by its file stem ("fish/sfish_3.svg" is the sprite
// "sfish_3"). It needs no GPU: the natural size of a sprite (the SVG's width and height, scene
// units) is read from the file, so headless scenes size colliders and layouts to their art.
// The folder is indexed on first use; sizes are read when first asked for.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tolm {

class ArtLibrary {
 public:
  explicit ArtLibrary(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // Whether an SVG with this stem exists; silent either way.
  bool Has(std::string_view name) const;
  // The natural size in scene units; empty when the name has no SVG or its size cannot be read.
  // Each of those is logged once (naming the sprite, or the file).
  std::optional<Vec2> NaturalSize(std::string_view name) const;
  // The SVG file of a sprite whose size could be read; null otherwise (logged like NaturalSize).
  const std::filesystem::path* File(std::string_view name) const;
  // Every sprite name, sorted.
  std::vector<std::string> Names() const;
  // Indexes the folder again (files added while the game runs).
  void Rescan();

 private:
  struct Entry {
    std::filesystem::path file;
    bool read = false;  // the size has been looked for
    std::optional<Vec2> size;
  };
  const Entry* Lookup(std::string_view name) const;  // reads the size; logs the faults once
  void Index() const;

  std::filesystem::path root_;
  mutable bool indexed_ = false;
  mutable std::map<std::string, Entry, std::less<>> entries_;
  mutable std::set<std::string, std::less<>> reported_missing_;
};

// The natural size written on an SVG's root element: its width and height (px or absolute units
// at 96 per inch), else the size of its viewBox. Empty when there is no <svg> element with a
// positive size.
std::optional<Vec2> ParseSvgSize(std::string_view svg);

}  // namespace tolm
