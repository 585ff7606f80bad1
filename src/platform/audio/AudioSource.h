#pragma once
// A sound on an object: a clip by name (assets/sounds/<name>.ogg), loop, pitch and volume, with
// Play, Stop and isPlaying. Any number play at once; each source holds one voice of the audio
// service (an OpenAL source), taken on its first Play and given back when the component goes.
//
// Showing and hiding: a source stops when it is disabled or its object is hidden, and when it
// becomes active again it plays from the start only if playOnAwake is set. The scene music relies
// on it: disabled while other music plays, it falls silent, and enabled again it starts over. A
// hidden or disabled source cannot start playing.
//
// Without an audio service (a scene made with empty Services) nothing plays and isPlaying stays
// false.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class AudioDevice;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}
  ~AudioSource() override;

  const std::string& clip() const { return clip_; }
  // Stops the source when the name changes; the next Play starts the new clip.
  void SetClip(std::string clip);
  bool loop() const { return loop_; }
  // Applies at once; a one-shot that was looping ends at the end of its current pass.
  void SetLoop(bool loop);
  // Playback speed and pitch together (2 = an octave up, half as long); applies while playing.
  // Values below 0 stand still like 0.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // 0..1 (clamped); applies while playing. The master volume scales every source.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Plays whenever the source becomes active (creation, shown again, enabled again). Off by
  // default, so that a template copy followed by Play() plays once.
  bool playOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool on) { play_on_awake_ = on; }

  // Starts the clip from its beginning (again, when it is playing) and adds the play to the
  // service's record. A missing clip is recorded too but plays silence and is not playing.
  void Play();
  // Stops at once; the next Play starts from the beginning.
  void Stop();
  // True from Play until Stop or the end of a one-shot clip. The end is noticed once per frame,
  // when the audio service moves on (AudioSystem).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Release();

  std::string clip_;
  bool loop_ = false;
  bool play_on_awake_ = false;
  float pitch_ = 1;
  float volume_ = 1;
  AudioDevice* device_ = nullptr;  // the service of the voice; it outlives the scene
  int voice_ = -1;
};

}  // namespace tolm
