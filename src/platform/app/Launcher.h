#pragma once
// The program's entry: parses the command line and runs the game in a window, headless, or for
// one screenshot. The game hands it one function that registers its scenes and names the first;
// swapping the showcase for the game is a change of that function in app/main.cpp.
#include <functional>
#include <string>

#include "platform/app/LaunchOptions.h"

namespace tolm {

class HeadlessPlatform;
class Scene;

// Registers every scene on `scene` (Scene::RegisterScene) and returns the name of the first.
// `options` carry the resolved data folder, language and seed.
using SceneRegistration = std::function<std::string(Scene& scene, const LaunchOptions& options)>;

// Plays a headless run to its end instead of the plain frame loop (the automatic player of
// --autoplay); the first scene is loaded already. Returns the exit code.
using HeadlessDriver = std::function<int(HeadlessPlatform& platform, const LaunchOptions& options)>;

// main() of the game: the exit code.
int RunGame(int argc, char** argv, const SceneRegistration& register_scenes,
            const HeadlessDriver& autoplay = {});

}  // namespace tolm
