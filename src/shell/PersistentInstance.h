#pragma once
// The one-of-a-kind helpers the game reaches from any scene (the sound manager, the effect
// spawner): found among the scene's objects, else made from their template; they keep their
// objects across scene loads themselves.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tolm {

// The instance remembered in `cached` when it belongs to `scene`; else the first one among the
// scene's objects; else one made from `template_path`. Null, with the error line `failure`, when
// there is none.
template <class T>
T* FindOrMakeInstance(Scene& scene, ComponentRef<T>& cached, std::string_view template_path,
                      std::string_view failure) {
  T* found = cached.get();
  if (found && &found->scene() != &scene) found = nullptr;
  if (!found)
    scene.ForEachObject([&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
    });
  if (!found)
    if (GameObject* made = scene.Instantiate(template_path)) found = made->GetComponent<T>();
  if (!found) {
    LogErrorLine(failure);
    return nullptr;
  }
  cached = found;
  return found;
}

}  // namespace tolm
