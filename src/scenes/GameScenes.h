#pragma once
// The game's scenes and object templates, registered on a scene so the platform can start them.
namespace tolm {

class Scene;

inline constexpr const char* kIntroScene = "IntroScene";
inline constexpr const char* kLifeScene = "LifeScene";

// Registers every object template and both scenes; the game starts with kIntroScene.
void RegisterGameScenes(Scene& scene);

}  // namespace tolm
