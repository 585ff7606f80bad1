/*
 * Maps file stems to SVG files and reads a sprite's size from the text of the root element.
 * NaturalSize and File go through Lookup, which builds the index if needed and parses a file the
 * first time its sprite is asked for; Has and Names stop at the index and open no SVG. The index,
 * the sizes and the names already reported are caches filled from const methods. Rescan empties
 * them, so a pointer obtained from File must not be kept across it.
 */
#include "platform/render/ArtLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/render/FileBytes.h"

namespace tolm {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Skips the prolog (declaration, comments, doctype) and returns the attribute text of the first
// element if it is <svg>, else nothing.
std::optional<std::string_view> RootAttributes(std::string_view s) {
  size_t i = 0;
  while (true) {
    i = s.find('<', i);
    if (i == std::string_view::npos) return std::nullopt;
    std::string_view rest = s.substr(i);
    if (rest.starts_with("<?")) {
      i = s.find("?>", i);
    } else if (rest.starts_with("<!--")) {
      i = s.find("-->", i);
    } else if (rest.starts_with("<!")) {
      i = s.find('>', i);
    } else {
      // The size test guards rest[4], and the character after the name must end it, so <svgfoo> is
      // refused.
      if (!rest.starts_with("<svg") || rest.size() < 5 || !(IsSpace(rest[4]) || rest[4] == '>'))
        return std::nullopt;
      size_t end = rest.find('>');
      if (end == std::string_view::npos) return std::nullopt;
      return rest.substr(4, end - 4);
    }
    if (i == std::string_view::npos) return std::nullopt;
    // Here i is at the start of the terminator; one step is enough, as the next search for '<'
    // passes over the rest.
    ++i;
  }
}

// Walks name by name and jumps over quoted values, so "width" matches neither stroke-width nor
// text inside another value. The result is a view into attrs.
std::optional<std::string_view> Attribute(std::string_view attrs, std::string_view name) {
  size_t i = 0;
  while (i < attrs.size()) {
    while (i < attrs.size() && IsSpace(attrs[i])) ++i;
    size_t name_start = i;
    while (i < attrs.size() && attrs[i] != '=' && !IsSpace(attrs[i])) ++i;
    std::string_view found = attrs.substr(name_start, i - name_start);
    while (i < attrs.size() && IsSpace(attrs[i])) ++i;
    if (i >= attrs.size() || attrs[i] != '=') {
      if (found.empty()) ++i;
      continue;
    }
    ++i;
    while (i < attrs.size() && IsSpace(attrs[i])) ++i;
    // An unquoted value ends the whole search, even if the wanted name comes later.
    if (i >= attrs.size() || (attrs[i] != '"' && attrs[i] != '\'')) return std::nullopt;
    char quote = attrs[i++];
    size_t end = attrs.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    if (found == name) return attrs.substr(i, end - i);
    i = end + 1;
  }
  return std::nullopt;
}

// A length in px; percentages and unknown units give nothing.
std::optional<float> Length(std::string_view v) {
  std::string text(v);
  const char* begin = text.c_str();
  char* end = nullptr;
  float n = std::strtof(begin, &end);
  if (end == begin) return std::nullopt;
  // Whatever follows the number is the unit: "10 mm" gives 10 * 96 / 25.4, about 37.8, while
  // "100%" gives nothing and leaves that side to the viewBox.
  std::string unit(end);
  unit.erase(std::remove_if(unit.begin(), unit.end(), IsSpace), unit.end());
  if (unit.empty() || unit == "px") return n;
  if (unit == "pt") return n * 96.0f / 72.0f;
  if (unit == "pc") return n * 16.0f;
  if (unit == "mm") return n * 96.0f / 25.4f;
  if (unit == "cm") return n * 96.0f / 2.54f;
  if (unit == "in") return n * 96.0f;
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> ParseSvgSize(std::string_view svg) {
  auto attrs = RootAttributes(svg);
  if (!attrs) return std::nullopt;
  std::optional<float> w, h;
  if (auto a = Attribute(*attrs, "width")) w = Length(*a);
  if (auto a = Attribute(*attrs, "height")) h = Length(*a);
  // Each side falls back separately: width="100%" height="50" viewBox="0 0 200 80" gives 200 by
  // 50.
  if (!w || !h) {
    if (auto box = Attribute(*attrs, "viewBox")) {
      std::string text(*box);
      // strtof skips leading whitespace but stops at a comma.
      std::replace(text.begin(), text.end(), ',', ' ');
      float v[4];
      const char* p = text.c_str();
      int n = 0;
      for (; n < 4; ++n) {
        char* end = nullptr;
        v[n] = std::strtof(p, &end);
        if (end == p) break;
        p = end;
      }
      if (n == 4) {
        if (!w) w = v[2];
        if (!h) h = v[3];
      }
    }
  }
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
  if (!w || !h || !(*w > 0) || !(*h > 0)) return std::nullopt;
  return Vec2{*w, *h};
}

ArtLibrary::ArtLibrary(std::filesystem::path root) : root_(std::move(root)) {}

// Only clears; the folder is read again by the next call that needs the index.
void ArtLibrary::Rescan() {
  indexed_ = false;
  entries_.clear();
  reported_missing_.clear();
}

void ArtLibrary::Index() const {
  if (indexed_) return;
  // Set before the folder check, so a missing folder is logged once and leaves an empty index
  // until Rescan.
  indexed_ = true;
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    LogError("the art folder {} does not exist", root_.string());
    return;
  }
  std::vector<std::filesystem::path> files;
  auto options = std::filesystem::directory_options::skip_permission_denied;
  // With an error_code a failing walk ends the loop instead of throwing, and the files found so
  // far are still indexed.
  for (auto it = std::filesystem::recursive_directory_iterator(root_, options, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".svg") files.push_back(it->path());
  }
  // Sorted, so that of two files with one stem the same one wins on every machine.
  std::sort(files.begin(), files.end());
  for (auto& file : files) {
    std::string stem = file.stem().string();
    auto [it, added] = entries_.try_emplace(stem, Entry{file});
    if (!added)
      LogError("two SVG files for the sprite '{}': {} and {}; using the first", stem,
               it->second.file.string(), file.string());
  }
}

const ArtLibrary::Entry* ArtLibrary::Lookup(std::string_view name) const {
  Index();
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    // emplace reports true only for a new name, which limits the log to one line per name.
    if (reported_missing_.emplace(name).second)
      LogError("no SVG for the sprite '{}' under {}", name, root_.string());
    return nullptr;
  }
  Entry& e = it->second;
  if (!e.read) {
    // Marked before parsing, so a file that yields no size is neither read nor logged again until
    // Rescan.
    e.read = true;
    e.size = ParseSvgSize(ReadFileBytes(e.file));
    if (!e.size)
      LogError("cannot read the SVG {}: no <svg> root with a width and height", e.file.string());
  }
  // An entry without a size counts as not found here, although Has still returns true for it.
  return e.size ? &e : nullptr;
}

bool ArtLibrary::Has(std::string_view name) const {
  Index();
  return entries_.find(name) != entries_.end();
}

std::optional<Vec2> ArtLibrary::NaturalSize(std::string_view name) const {
  const Entry* e = Lookup(name);
  return e ? e->size : std::nullopt;
}

const std::filesystem::path* ArtLibrary::File(std::string_view name) const {
  const Entry* e = Lookup(name);
  return e ? &e->file : nullptr;
}

// The order comes from the map's keys; sprites whose size cannot be read are included.
std::vector<std::string> ArtLibrary::Names() const {
  Index();
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace tolm
