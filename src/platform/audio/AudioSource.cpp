/*
 * Keeps a sound's settings and forwards them to a voice borrowed from the audio service. While
 * voice_ is -1 the setters just store their value, and Play later hands the full set to the voice.
 * Stopping keeps the voice for the next Play; only Release gives it back.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tolm {

AudioSource::~AudioSource() {
  Release();
}

void AudioSource::SetClip(std::string clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_ >= 0) device_->SetVoiceLoop(voice_, loop);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (voice_ >= 0) device_->SetVoicePitch(voice_, pitch);
}

void AudioSource::SetVolume(float volume) {
  // NaN would pass through clamp unchanged, so non-finite values become 0 first; 1.7 becomes 1.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (voice_ >= 0) device_->SetVoiceVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    LogError("'{}' is hidden or its audio source disabled: '{}' does not play", gameObject().name(),
             clip_);
    return;
  }
  AudioDevice* device = scene().services().audio;
  if (!device) return;
  if (!device->warned_no_system_ && !scene().FindSystem<AudioSystem>()) {
    // Without the per-frame step no voice would ever be seen to end.
    device->warned_no_system_ = true;
    LogError("the scene has no AudioSystem: sounds are never seen to end");
  }
  // device_ is set together with voice_, so a voice_ of 0 or more implies a usable device_.
  if (voice_ < 0) {
    device_ = device;
    voice_ = device_->AcquireVoice();
  }
  device_->PlayVoice(voice_, clip_, pitch_, volume_, loop_, scene().clock().timeAsDouble());
}

void AudioSource::Stop() {
  if (voice_ >= 0) device_->StopVoice(voice_);
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && device_->VoicePlaying(voice_);
}

void AudioSource::OnEnable() {
  if (play_on_awake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Release();
}

// Runs from OnDestroy and again from the destructor; resetting voice_ to -1 keeps the same voice
// from being returned twice.
void AudioSource::Release() {
  if (voice_ < 0) return;
  device_->ReleaseVoice(voice_);
  voice_ = -1;
}

}  // namespace tolm
