#pragma once
// Object templates registered by path ("Prefabs/quarvel/jaksal/jaksal_3", "sfish_12"). A template
// is a function that builds the object tree; Scene::Instantiate makes a copy from it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolm {

class GameObject;
class Scene;

class Resources {
 public:
  using Factory = std::function<GameObject&(Scene&)>;

  void Register(std::string path, Factory factory);
  bool Has(std::string_view path) const;
  // Null when no template has that path.
  const Factory* Find(std::string_view path) const;
  // Every registered path, sorted.
  std::vector<std::string> Paths() const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

// The copy's name: the last part of the path plus "(Clone)".
std::string CloneName(std::string_view path);

}  // namespace tolm
