/*
 * Gives the scene its object templates, then the builder function of each scene under that scene's
 * name.
 */
#include "scenes/GameScenes.h"

#include "platform/core/Scene.h"
#include "scenes/IntroScene.h"
#include "scenes/LifeScene.h"

namespace tolm {

void RegisterGameScenes(Scene& scene) {
  RegisterPlayTemplates(scene);
  RegisterWorldTemplates(scene);
  scene.RegisterScene(kIntroScene, BuildIntroScene);
  scene.RegisterScene(kLifeScene, BuildLifeScene);
}

}  // namespace tolm
