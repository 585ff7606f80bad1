#pragma once
// What the platform hands to a scene: the application and the device services. Tests and the
// headless runner fill in their own implementations; a missing service is nullptr.
namespace tolm {

class Application;
class ArtLibrary;
class AudioDevice;
class GameServices;
struct BuildSettings;

struct Services {
  Application* app = nullptr;
  AudioDevice* audio = nullptr;             // sound output, clips and the record of plays
  ArtLibrary* art = nullptr;                // sprites by name and their natural sizes
  const BuildSettings* settings = nullptr;  // links, coupon word, leaderboard and ad ids
  GameServices* game_services = nullptr;    // sign-in and leaderboards
};

}  // namespace tolm
