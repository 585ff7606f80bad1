#pragma once
// Moves the scene's audio service on once per frame, before Update: the loopback renders the
// frame's samples and the playing state of every source is read. The platform makes it together
// with the scene (scene.System<AudioSystem>()); it is never made from inside a frame, where a new
// system would change the list the frame is walking.
#include "platform/core/Scene.h"

namespace tolm {

class AudioSystem : public SceneSystem {
 public:
  explicit AudioSystem(Scene& scene) : scene_(scene) {}
  void BeforeUpdate(float scaled_dt) override;

 private:
  Scene& scene_;
};

}  // namespace tolm
