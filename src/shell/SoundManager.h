#pragma once
// Plays every sound effect by name and the time-mode music. Each play makes a fresh sound object
// named "<name>(Clone)" so sounds overlap; sounds of the pitch list climb and fall in pitch when
// repeated quickly; one-shot objects remove themselves once silent; music fades in.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class GameObject;
class Scene;

// A sound template: the name callers use, the clip file (assets/sounds/<clip>.ogg), its own
// volume and pitch.
struct SoundTemplate {
  std::string name;
  std::string clip;
  float volume = 1;
  float pitch = 1;
};

class SoundManager : public Component {
 public:
  SoundManager();

  // The one manager: found in the scene or made from "Prefabs/SoundManager" and kept across
  // scene loads. Null (and the error line "SoundManager Instance Failed") when neither works.
  static SoundManager* GetInstance(Scene& scene);

  float PitchKeepTime = 5;
  float PitchAdd = 0.1f;
  float IgnorePitchSoundInterval = 0.05f;
  ObjectRef BGM;
  bool OnOffValue = true;
  std::vector<SoundTemplate> NormalSoundList;
  std::vector<SoundTemplate> PitchSoundList;

  struct PitchSoundInfo {
    float time = 0;
    float pitch = 1;
    bool increase = true;
  };
  std::unordered_map<std::string, PitchSoundInfo> useInfoContainer;

  void Awake() override;      // keeps its object across scene loads
  void OnDestroy() override;  // forgets the stored instance
  void Update() override;     // forgets pitch runs older than PitchKeepTime

  // Plays `s` once or looping; returns the sound object, or null when nothing plays (effects
  // off, empty or unknown name, a pitched repeat inside IgnorePitchSoundInterval).
  GameObject* PlaySound(const std::string& s, bool loop = false);
  // Starts the music `s` looping with a one-second fade-in; while music plays it only stops it.
  // Nothing while music is switched off.
  void PlayBGM(const std::string& s);
  // Stops the music; the silent object stays until the scene ends.
  void StopBGM();
  bool OnSound() const { return OnOffValue; }
  // Stores the switch; on: the current music loops and plays, off: it stops.
  void SetOnSound(bool on);

 private:
  GameObject* MakeSoundObject(const SoundTemplate& sound);
  Routine FadeIn(ObjectRef music);
};

// Shorthand used everywhere: SoundManager::GetInstance(scene)->PlaySound(name, loop), safe when
// there is no manager.
GameObject* PlaySound(Scene& scene, const std::string& name, bool loop = false);

}  // namespace tolm
