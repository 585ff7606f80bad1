#pragma once
// The program's entry: parses the command line and runs the game in a window, headless, or for
// one screenshot. The game hands it one function that registers its scenes and names the first;
// swapping the showcase for the game is a change of that function in app/main.cpp.
#include <functional>
#include <string>

#include "platform/app/LaunchOptions.h"

namespace tolm {

class Scene;

// Registers every scene on `scene` (Scene::RegisterScene) and returns the name of the first.
// `options` carry the resolved data folder, language and seed.
using SceneRegistration = std::function<std::string(Scene& scene, const LaunchOptions& options)>;

// main() of the game: the exit code.
int RunGame(int argc, char** argv, const SceneRegistration& register_scenes);

}  // namespace tolm
