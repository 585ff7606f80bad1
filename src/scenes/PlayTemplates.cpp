// Templates of the play subsystem: the 21 harpoons, the floating hit text, the sound manager with
// its two lists and the effect spawner with its effects.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/Text.h"
#include "play/Ball.h"
#include "play/Ball_1.h"
#include "play/Ball_2.h"
#include "play/HarpoonKinds.h"
#include "play/JaksalRotate.h"
#include "scenes/LifeScene.h"
#include "shell/CtrUpText.h"
#include "shell/DestroyLight.h"
#include "shell/EffectLoader.h"
#include "shell/Papyun.h"
#include "shell/ParticleAutoDestruct.h"
#include "shell/Ratate.h"
#include "shell/SoundManager.h"

namespace tolm {

namespace {

// The art points right. Ball_1 turns by the gun's aim rule (atan2 + 163) and Ball_2 by
// atan2 + 180, so their pictures are turned back by as much inside the harpoon.
float PictureTurn(HarpoonFlight flight) {
  switch (flight) {
    case HarpoonFlight::Straight:
      return -163;
    case HarpoonFlight::Through:
      return 180;
    case HarpoonFlight::Arc:
      break;
  }
  return 0;
}

GameObject& MakeHarpoon(Scene& scene, int kind) {
  const HarpoonKind& traits = GetHarpoonKind(static_cast<uint64_t>(kind));
  GameObject& harpoon = scene.CreateObject("jaksal_" + std::to_string(kind));
  switch (traits.flight) {
    case HarpoonFlight::Arc: {
      auto& ball = harpoon.AddComponent<Ball>();
      ball.speed = traits.speed;
      ball.arcHeight = traits.arc_height;
      break;
    }
    case HarpoonFlight::Straight:
      harpoon.AddComponent<Ball_1>();
      break;
    case HarpoonFlight::Through:
      harpoon.AddComponent<Ball_2>();
      break;
  }
  if (traits.spin) harpoon.AddComponent<JaksalRotate>();
  // The harpoon detects the fish it touches; the fish stay solid.
  harpoon.AddComponent<CircleCollider2D>(traits.hit_radius).isTrigger = true;
  GameObject& img = scene.CreateObject("img", &harpoon);
  img.AddComponent<Sprite>("jaksal_" + std::to_string(kind));
  img.transform().localEulerAngles.z = PictureTurn(traits.flight);
  return harpoon;
}

GameObject& MakeMovingText(Scene& scene) {
  GameObject& root = scene.CreateObject("aMovingText");
  auto& text = root.AddComponent<Text>("", 34);
  text.bold = true;
  text.outline = true;
  text.outlineColor = Color{20, 34, 51, 255};
  root.AddComponent<CtrUpText>();
  return root;
}

// Effects and the time-mode music; the fever loop sits a little under the scene music.
const SoundTemplate kNormalSounds[] = {
    {"button", "button", 1, 1}, {"clear", "clear", 1, 1},          {"alert", "alert", 1, 1},
    {"arrive", "arrive", 1, 1}, {"enter", "enter", 1, 1},          {"next", "next", 1, 1},
    {"item", "item", 1, 1},     {"shoot", "shoot", 1, 1},          {"jji", "jji", 1, 1},
    {"cri", "cri", 1, 1},       {"not_money", "not_money", 1, 1},  {"gift_open", "gift_open", 1, 1},
    {"end", "end", 1, 1},       {"fever_bg", "fever_bg", 0.8f, 1}, {"timer_bgm", "timer_bgm", 1, 1},
};
// The sounds that repeat quickly in play climb in pitch on every quick repeat.
const SoundTemplate kPitchSounds[] = {
    {"hit", "hit", 1, 1},
    {"critical", "critical", 1, 1},
    {"kill", "kill", 1, 1},
    {"fever_coin", "fever_coin", 1, 1},
};

GameObject& MakeSoundManager(Scene& scene) {
  GameObject& root = scene.CreateObject("SoundManager");
  auto& manager = root.AddComponent<SoundManager>();
  manager.NormalSoundList.assign(std::begin(kNormalSounds), std::end(kNormalSounds));
  manager.PitchSoundList.assign(std::begin(kPitchSounds), std::end(kPitchSounds));
  return root;
}

constexpr const char* kSparkle = "Prefabs/Effects/sparkle";
constexpr const char* kHitBurst = "Prefabs/Effects/hit_burst";

// A twinkle that spins, fades like a light and is gone after half a second.
GameObject& MakeSparkle(Scene& scene) {
  GameObject& root = scene.CreateObject("sparkle");
  root.AddComponent<Sprite>("effect_sparkle");
  root.AddComponent<DestroyLight>().duration = 0.4f;
  root.AddComponent<Ratate>();
  root.AddComponent<Papyun>();
  return root;
}

// The impact burst, removed once its frames have played.
GameObject& MakeHitBurst(Scene& scene) {
  GameObject& root = scene.CreateObject("hit_burst");
  root.AddComponent<Sprite>("effect_hit_1");
  auto& animator = root.AddComponent<SpriteAnimator>();
  AnimationClip clip;
  clip.name = "burst";
  for (int i = 1; i <= 4; ++i) clip.frames.push_back({"effect_hit_" + std::to_string(i), 0.06f});
  animator.AddClip(std::move(clip));
  animator.Play("burst");
  root.AddComponent<ParticleAutoDestruct>();
  return root;
}

GameObject& MakeEffectLoader(Scene& scene) {
  GameObject& root = scene.CreateObject("EffectLoader");
  root.AddComponent<EffectLoader>().PrefabContainer = {kSparkle, kHitBurst};
  return root;
}

}  // namespace

void RegisterPlayTemplates(Scene& scene) {
  Resources& resources = scene.resources();
  for (int kind = 1; kind <= kHarpoonKinds; ++kind)
    resources.Register(HarpoonTemplatePath(static_cast<uint64_t>(kind)),
                       [kind](Scene& s) -> GameObject& { return MakeHarpoon(s, kind); });
  resources.Register("Prefabs/aMovingText", MakeMovingText);
  resources.Register("Prefabs/SoundManager", MakeSoundManager);
  resources.Register("Prefabs/EffectLoader", MakeEffectLoader);
  resources.Register(kSparkle, MakeSparkle);
  resources.Register(kHitBurst, MakeHitBurst);
}

}  // namespace tolm
