#pragma once
// What the platform hands to a scene: the application and the device services. Tests and the
// headless runner fill in their own implementations; a missing service is nullptr.
namespace tolm {

class Application;
class ArtLibrary;
class AudioDevice;

struct Services {
  Application* app = nullptr;
  AudioDevice* audio = nullptr;  // sound output, clips and the record of plays (AudioSource)
  // The sprites of assets/art with their natural sizes (no GPU needed).
  const ArtLibrary* art = nullptr;
};

}  // namespace tolm
