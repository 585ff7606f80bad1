#pragma once
// A small scene that shows what the engine draws while the game's scenes are not wired in:
// sprites from assets/art on the world layer, a HUD on the UI layer, Korean and English labels.
#include <string>

#include "platform/app/LaunchOptions.h"

namespace tolm {

class Scene;

// Registers the showcase scene and returns its name (a SceneRegistration).
std::string RegisterShowcaseScenes(Scene& scene, const LaunchOptions& options);

}  // namespace tolm
