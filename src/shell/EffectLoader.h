#pragma once
// Spawns effects by name from its list of templates. One spawner, kept across scene loads.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tolm {

class GameObject;
class Scene;

class EffectLoader : public Component {
 public:
  // The one spawner: found in the scene or made from "Prefabs/EffectLoader". Null (and the
  // error line "EffectLoader Instance Failed") when neither works.
  static EffectLoader* GetInstance(Scene& scene);

  std::vector<std::string> PrefabContainer;  // template paths; an effect's name is the last part

  void Awake() override;      // keeps its object across scene loads
  void OnDestroy() override;  // forgets the stored instance

  // A copy of the effect `s` at `p`, unrotated / rotated by `r` (Euler degrees) / with the
  // template's own rotation. Null, with an error line, for a name not in the list.
  GameObject* SpawnEffect(const std::string& s, Vec3 p);
  GameObject* SpawnEffect(const std::string& s, Vec3 p, Vec3 r);
  GameObject* SpawnEffect(const std::string& s, Vec3 p, bool ingnoreRot);
  void Init() {}

 private:
  const std::string* FindEffect(const std::string& s) const;
};

}  // namespace tolm
