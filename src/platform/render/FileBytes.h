#pragma once
// A whole file in memory (SVG text, font files).
#include <filesystem>
#include <string>

namespace tolm {

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);

}  // namespace tolm
