/*
 * Turns an effect name into a template path and makes a copy of that template in the scene. All
 * the SpawnEffect overloads go through FindEffect, so a template has to be listed in
 * PrefabContainer before it can be spawned. The instance shared through GetInstance is kept in
 * g_instance.
 */
#include "shell/EffectLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/PersistentInstance.h"

namespace tolm {

namespace {
constexpr const char* kTemplate = "Prefabs/EffectLoader";
ComponentRef<EffectLoader> g_instance;

// "Prefabs/EffectLoader" yields "EffectLoader"; a path without a slash is returned whole.
std::string_view LastPart(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

EffectLoader* EffectLoader::GetInstance(Scene& scene) {
  return FindOrMakeInstance(scene, g_instance, kTemplate, "EffectLoader Instance Failed");
}

void EffectLoader::Awake() {
  scene().DontDestroyOnLoad(&gameObject());
}

void EffectLoader::OnDestroy() {
  // Only the stored instance clears the reference, so destroying a second loader does not make the
  // first one forgotten.
  if (g_instance.get() == this) g_instance = ComponentRef<EffectLoader>();
}

const std::string* EffectLoader::FindEffect(const std::string& s) const {
  // If two paths end in the same name, the first wins. The returned pointer refers into the list
  // and holds only until the list is changed.
  for (const auto& path : PrefabContainer)
    if (LastPart(path) == s) return &path;
  LogError("Effect Not in List: {}", s);
  return nullptr;
}

GameObject* EffectLoader::SpawnEffect(const std::string& s, Vec3 p) {
  return SpawnEffect(s, p, Vec3{});
}

GameObject* EffectLoader::SpawnEffect(const std::string& s, Vec3 p, Vec3 r) {
  const std::string* path = FindEffect(s);
  if (!path) return nullptr;
  GameObject* copy = scene().Instantiate(*path, p, r);
  if (!copy) LogError("Can't Find Effect: {}", s);
  return copy;
}

// The flag only selects this overload; its value is ignored, so false keeps the template's
// rotation too.
GameObject* EffectLoader::SpawnEffect(const std::string& s, Vec3 p, bool /*ingnoreRot*/) {
  const std::string* path = FindEffect(s);
  if (!path) return nullptr;
  const Resources::Factory* factory = scene().resources().Find(*path);
  if (!factory) {
    LogError("Can't Find Effect: {}", s);
    return nullptr;
  }
  // Built straight from the template so that it keeps the template's own rotation.
  GameObject& copy = (*factory)(scene());
  copy.SetName(CloneName(*path));
  copy.transform().SetPosition(p);
  scene().Commit(copy);
  return &copy;
}

}  // namespace tolm
