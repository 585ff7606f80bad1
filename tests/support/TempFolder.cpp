/*
 * Makes a uniquely named folder on construction, throwing when that fails, and deletes its tree on
 * destruction.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace tolm::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolm-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::File(const std::string& name) const {
  return path_ + "/" + name;
}

}  // namespace tolm::test
