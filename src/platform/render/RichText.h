#pragma once
// Rich text as labels take it: <color=#RRGGBB> (or #RRGGBBAA) … </color> and <size=N> … </size>,
// nested, and "\n" line breaks. A tag that does not parse is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tolm {

struct RichRun {
  std::string text;  // UTF-8, without line breaks
  Color color;
  float size = 0;          // scene units
  bool lineBreak = false;  // a break before this run's text
};

// Runs in reading order; a line break starts a new run with lineBreak set.
std::vector<RichRun> ParseRichText(std::string_view text, Color base, float base_size);

}  // namespace tolm
