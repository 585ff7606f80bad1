#pragma once
// The player's comfort choices: reduced motion (no camera shake, a steady fever glow instead of a
// pulsing one) and the text size of the HUD and screens (90, 100 or 115 %). They live in the
// plain preference store, apart from the saved game, so they outlast a restart and a reset.
//
//   if (ReducedMotion(scene())) return;               // skip a shake
//   button binding: target "Comfort", op "ReducedMotion" (toggle) or "TextSize" (next size)
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace tolm {

class Camera;
class SpriteAnimator;
class Sprite;

// One per scene (scene.System<ComfortSettings>()); reads the saved choices when made.
class ComfortSettings : public SceneSystem {
 public:
  static constexpr int kTextSizes[] = {90, 100, 115};  // percent
  static constexpr const char* kReducedMotionKey = "comfort.reduced_motion";
  static constexpr const char* kTextSizeKey = "comfort.text_size";

  explicit ComfortSettings(Scene& scene);

  bool reducedMotion() const { return reduced_motion_; }
  void SetReducedMotion(bool on);
  int textSize() const { return text_size_; }
  // One of kTextSizes; any other value is 100.
  void SetTextSize(int percent);
  // The next size of kTextSizes, after the largest the smallest.
  void NextTextSize();

  Event<> changed;  // after either choice changed

 private:
  void Keep(const char* key, int32_t value);
  bool reduced_motion_ = false;
  int text_size_ = 100;
};

// Whether the player asked for reduced motion (false before the scene has its settings).
bool ReducedMotion(const Scene& scene);

// The settings' operations for buttons ("ReducedMotion", "TextSize") and their labels, and the
// text size applied to the UI camera.
class ComfortSwitches : public Component {
 public:
  Camera* uiCamera = nullptr;  // scene

  void Awake() override;
  void Start() override;

  // "Reduced motion: ON" / "동작 줄이기: 켜짐", "Text size: 115%" / "글자 크기: 115%".
  static std::string ReducedMotionLabel(bool on);
  static std::string TextSizeLabel(int percent);

 private:
  void Apply();
};

// On the fever glow: under reduced motion its pulse stops and it shows one steady, soft colour;
// the pulse comes back when the choice is undone.
class SteadyGlow : public Component {
 public:
  static constexpr Color kSteady{255, 244, 205, 205};  // between the pulse's two ends

  void LateUpdate() override;

 private:
  std::string paused_clip_;  // the clip stopped for reduced motion
};

}  // namespace tolm
