/*
 * Turns marked-up text into styled runs in one pass from left to right. Two stacks, for colour and
 * for size, hold the open tags, and their tops style the text being gathered. Before a style
 * changes, the gathered text is flushed, so it keeps the style it was written under.
 */
#include "platform/render/RichText.h"

#include <cstdlib>
#include <optional>

namespace tolm {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view v) {
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  uint8_t c[4] = {0, 0, 0, 255};
  // Each step reads the two digits after index i: "#FF8000" gives 255, 128, 0 at i = 0, 2, 4, and
  // alpha stays 255.
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    int hi = HexDigit(v[i + 1]), lo = HexDigit(v[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color{c[0], c[1], c[2], c[3]};
}

std::optional<float> ParseSize(std::string_view v) {
  std::string text(v);
  char* end = nullptr;
  float n = std::strtof(text.c_str(), &end);
  // Trailing characters ("12px") and empty input are refused; the negated comparison also refuses
  // NaN.
  if (end == text.c_str() || *end != '\0' || !(n > 0)) return std::nullopt;
  return n;
}

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view text, Color base, float base_size) {
  std::vector<RichRun> runs;
  std::vector<Color> colors{base};
  std::vector<float> sizes{base_size};
  bool pending_break = false;
  std::string current;
  auto flush = [&] {
    // A pending break is emitted even without text, so "a\n\nb" gives "a", an empty run with a
    // break, then "b" with a break.
    if (current.empty() && !pending_break) return;
    runs.push_back({current, colors.back(), sizes.back(), pending_break});
    current.clear();
    pending_break = false;
  };
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '\n') {
      flush();
      pending_break = true;
      ++i;
      continue;
    }
    if (ch == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        if (tag.starts_with("color=")) {
          if (auto c = ParseHexColor(tag.substr(6))) {
            flush();
            colors.push_back(*c);
          } else {
            handled = false;
          }
        } else if (tag.starts_with("size=")) {
          if (auto s = ParseSize(tag.substr(5))) {
            flush();
            sizes.push_back(*s);
          } else {
            handled = false;
          }
        } else if (tag == "/color" && colors.size() > 1) {
          flush();
          colors.pop_back();
        } else if (tag == "/size" && sizes.size() > 1) {
          flush();
          sizes.pop_back();
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // After a tag that fails, only its '<' is consumed, so a valid tag starting before the same
    // '>' is still found.
    current.push_back(ch);
    ++i;
  }
  flush();
  return runs;
}

}  // namespace tolm
