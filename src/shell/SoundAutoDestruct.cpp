/*
 * Polls the object's AudioSource from a coroutine started on enable, and destroys the object when
 * playback has stopped or no source was found.
 */
#include "shell/SoundAutoDestruct.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace tolm {

void SoundAutoDestruct::OnEnable() {
  voice_ = gameObject().GetComponent<AudioSource>();
  StartCoroutine(CheckEnded());
}

Routine SoundAutoDestruct::CheckEnded() {
  for (;;) {
    co_await wait_seconds(0.5f);
    if (!voice_ || !voice_->isPlaying()) {
      if (voice_) voice_->Stop();
      scene().Destroy(&gameObject());
      co_return;
    }
  }
}

}  // namespace tolm
