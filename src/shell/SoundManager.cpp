/*
 * Turns a sound name into a playing object: PlaySound and PlayBGM look the name up in the template
 * lists, MakeSoundObject builds the object, and the caller then sets looping and starts it.
 * Repeats of a pitched sound form a run, whose last time, pitch and direction live in
 * useInfoContainer until Update drops them. Music is tracked apart through BGM, which decides
 * whether PlayBGM starts or stops.
 */
#include "shell/SoundManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/PersistentInstance.h"
#include "shell/SoundAutoDestruct.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

constexpr const char* kTemplate = "Prefabs/SoundManager";
constexpr float kTopPitch = 3.0f;
constexpr float kBottomPitch = 1.0f;

ComponentRef<SoundManager> g_instance;

// Returns the first entry with exactly this name, so a later duplicate is never reached. The
// pointer goes into the list and holds only while the list is unchanged.
const SoundTemplate* FindSound(const std::vector<SoundTemplate>& list, const std::string& name) {
  for (const auto& sound : list)
    if (sound.name == name) return &sound;
  return nullptr;
}

// Music and the fever loop are the only sounds the effects switch leaves alone.
bool PlaysWithEffectsOff(const std::string& name) {
  return name == "bgm_fight" || name == "fever_bg";
}

AudioSource* VoiceOf(GameObject* object) {
  return object ? object->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

SoundManager::SoundManager() = default;

SoundManager* SoundManager::GetInstance(Scene& scene) {
  return FindOrMakeInstance(scene, g_instance, kTemplate, "SoundManager Instance Failed");
}

void SoundManager::Awake() {
  scene().DontDestroyOnLoad(&gameObject());
}

void SoundManager::OnDestroy() {
  // Only the stored instance clears the reference; destroying another manager must not make the
  // live one forgotten.
  if (g_instance.get() == this) g_instance = ComponentRef<SoundManager>();
}

void SoundManager::Update() {
  float now = scene().clock().time();
  std::erase_if(useInfoContainer,
                [&](const auto& entry) { return now - entry.second.time > PitchKeepTime; });
}

GameObject* SoundManager::MakeSoundObject(const SoundTemplate& sound) {
  GameObject& object = scene().CreateObject(sound.name + "(Clone)");
  auto& voice = object.AddComponent<AudioSource>(sound.clip);
  voice.SetVolume(sound.volume);
  voice.SetPitch(sound.pitch);
  scene().Commit(object);
  return &object;
}

GameObject* SoundManager::PlaySound(const std::string& s, bool loop) {
  // Tested before the lookups, so a muted sound returns null without logging an error.
  if (GameVar.EFFECT_OFF && !PlaysWithEffectsOff(s)) return nullptr;
  if (s.empty()) return nullptr;

  GameObject* played = nullptr;
  if (const SoundTemplate* normal = FindSound(NormalSoundList, s)) {
    played = MakeSoundObject(*normal);
    AudioSource* voice = VoiceOf(played);
    voice->SetLoop(loop);
    voice->Play();
    // A looping object gets no self-removal, so ending it is left to whoever holds the returned
    // object.
    if (!loop) played->AddComponent<SoundAutoDestruct>();
  }

  if (const SoundTemplate* pitched = FindSound(PitchSoundList, s)) {
    float now = scene().clock().time();
    bool increase = true;
    bool continues_run = false;
    float pitch = 0;
    if (auto it = useInfoContainer.find(s); it != useInfoContainer.end()) {
      // An ignored repeat leaves the entry untouched, so the interval counts from the last play
      // that sounded. With plays at 0, 0.04 and 0.06 s, the second is dropped and the third is
      // heard.
      if (now < it->second.time + IgnorePitchSoundInterval) return nullptr;
      increase = it->second.increase;
      pitch = increase ? it->second.pitch + PitchAdd : it->second.pitch - PitchAdd;
      // The pitch turns round at the limits rather than sticking there: from 2.95 a step up would
      // give 3.05, so it becomes 2.9 and falls; from 1.05 a step down would give 0.95, so it
      // becomes 1.1 and climbs.
      if (pitch > kTopPitch) {
        increase = false;
        pitch = kTopPitch - PitchAdd;
      } else if (pitch < kBottomPitch) {
        increase = true;
        pitch = kBottomPitch + PitchAdd;
      }
      // Pitch and direction must be read before this, as erasing invalidates the iterator.
      useInfoContainer.erase(it);
      continues_run = true;
    }
    played = MakeSoundObject(*pitched);
    AudioSource* voice = VoiceOf(played);
    if (continues_run) voice->SetPitch(pitch);  // a run's first play keeps the template's pitch
    useInfoContainer[s] = PitchSoundInfo{now, voice->pitch(), increase};
    voice->SetLoop(loop);
    voice->Play();
    if (!loop) played->AddComponent<SoundAutoDestruct>();
  }

  if (!played) LogError("Sound Not in List: {}", s);
  return played;
}

void SoundManager::PlayBGM(const std::string& s) {
  if (GameVar.SOUND_OFF) return;
  if (BGM) {
    StopBGM();
    return;
  }
  const SoundTemplate* music = FindSound(NormalSoundList, s);
  if (!music) {
    LogError("Sound Not in List: {}", s);
    return;
  }
  GameObject* object = MakeSoundObject(*music);
  AudioSource* voice = VoiceOf(object);
  voice->SetLoop(true);
  voice->Play();
  BGM = object;
  // Replaces the template's volume, since FadeIn climbs from 0 to full volume.
  voice->SetVolume(0);
  StartCoroutine(FadeIn(object));
}

Routine SoundManager::FadeIn(ObjectRef music) {
  for (;;) {
    // Looked up again after each wait, because the object may have gone meanwhile; the fade then
    // ends.
    AudioSource* voice = VoiceOf(music.get());
    if (!voice) co_return;
    // The clamp makes the volume land on exactly 1.0, which the equality test below relies on.
    voice->SetVolume(std::min(1.0f, voice->volume() + scene().clock().deltaTime()));
    if (voice->volume() == 1.0f) co_return;
    co_await wait_seconds(0.01f);
  }
}

void SoundManager::StopBGM() {
  if (AudioSource* voice = VoiceOf(BGM.get())) voice->Stop();
  // With BGM empty, the next PlayBGM starts music instead of stopping it.
  BGM.reset();
}

void SoundManager::SetOnSound(bool on) {
  OnOffValue = on;
  AudioSource* voice = VoiceOf(BGM.get());
  // Without current music only the switch value changes; nothing is started later on its account.
  if (!voice) return;
  if (on) {
    voice->SetLoop(true);
    voice->Play();
  } else {
    voice->Stop();
  }
}

GameObject* PlaySound(Scene& scene, const std::string& name, bool loop) {
  SoundManager* manager = SoundManager::GetInstance(scene);
  return manager ? manager->PlaySound(name, loop) : nullptr;
}

}  // namespace tolm
