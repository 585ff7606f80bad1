#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioDevice.h"

namespace tolm {

// Sound follows real time, not the game's time scale: a paused game (scale 0) still ends its
// one-shots and renders its music.
void AudioSystem::BeforeUpdate(float /*scaled_dt*/) {
  if (AudioDevice* audio = scene_.services().audio)
    audio->Update(scene_.clock().unscaledDeltaTime());
}

}  // namespace tolm
