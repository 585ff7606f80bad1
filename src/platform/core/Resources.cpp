/*
 * Maps paths to object-building functions and derives the names of copies.
 */
#include "platform/core/Resources.h"

#include <algorithm>

namespace tolm {

void Resources::Register(std::string path, Factory factory) {
  // Registering a path again replaces its earlier factory.
  factories_[std::move(path)] = std::move(factory);
}

bool Resources::Has(std::string_view path) const { return Find(path) != nullptr; }

const Resources::Factory* Resources::Find(std::string_view path) const {
  auto it = factories_.find(std::string(path));
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> Resources::Paths() const {
  std::vector<std::string> paths;
  for (auto& [path, factory] : factories_) paths.push_back(path);
  // The map has no fixed order, so sorting makes the list repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string CloneName(std::string_view path) {
  auto slash = path.rfind('/');
  // "Prefabs/quarvel/jaksal/jaksal_3" becomes "jaksal_3(Clone)"; a path without a slash is used
  // whole.
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(last) + "(Clone)";
}

}  // namespace tolm
