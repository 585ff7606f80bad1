/*
 * Holds the two comfort choices, stores them as preferences and announces changes through one
 * event. The constructor reads the stored values, and a setter that sees a real change updates the
 * member, stores it and then invokes the event. ComfortSwitches turns button operations into
 * setter calls and applies the text size to the camera after each change. SteadyGlow does not
 * subscribe; it asks for the current choice every frame.
 */
#include "shell/ComfortSettings.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "shell/Bilingual.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

// Null while no store is attached, so callers test the result before using it.
PrefStore* Store() {
  TamperStore* tamper = GameVarRecord::AttachedStore();
  return tamper ? &tamper->Plain() : nullptr;
}

bool KnownSize(int percent) {
  return std::find(std::begin(ComfortSettings::kTextSizes), std::end(ComfortSettings::kTextSizes),
                   percent) != std::end(ComfortSettings::kTextSizes);
}

}  // namespace

ComfortSettings::ComfortSettings(Scene&) {
  if (PrefStore* store = Store()) {
    reduced_motion_ = store->GetInt(kReducedMotionKey) != 0;
    int size = store->GetInt(kTextSizeKey);
    // Stored numbers outside the list become 100, so text_size_ is always a listed size, which
    // NextTextSize relies on to find its place.
    text_size_ = KnownSize(size) ? size : 100;
  }
}

void ComfortSettings::Keep(const char* key, int32_t value) {
  // Without a store (some tests) the choice lasts for this run only.
  if (PrefStore* store = Store()) store->SetInt(key, value);
}

void ComfortSettings::SetReducedMotion(bool on) {
  if (on == reduced_motion_) return;
  // Set before the event, because listeners read the new value back from the settings.
  reduced_motion_ = on;
  Keep(kReducedMotionKey, on ? 1 : 0);
  changed.Invoke();
}

void ComfortSettings::SetTextSize(int percent) {
  if (!KnownSize(percent)) percent = 100;
  // Compared after the correction above: asking for 120 while the size is 100 neither writes nor
  // announces anything.
  if (percent == text_size_) return;
  text_size_ = percent;
  Keep(kTextSizeKey, percent);
  changed.Invoke();
}

void ComfortSettings::NextTextSize() {
  const int* sizes = kTextSizes;
  constexpr int n = static_cast<int>(std::size(kTextSizes));
  int i = static_cast<int>(std::find(sizes, sizes + n, text_size_) - sizes);
  // From 100 (i = 1) the next is 115; from 115 (i = 2) the index wraps, (2 + 1) % 3 = 0, to 90.
  SetTextSize(sizes[(i + 1) % n]);
}

bool ReducedMotion(const Scene& scene) {
  const auto* settings = scene.FindSystem<ComfortSettings>();
  return settings && settings->reducedMotion();
}

// ---- ComfortSwitches ----

void ComfortSwitches::Awake() {
  ComfortSettings& settings = scene().System<ComfortSettings>();
  Answer("ReducedMotion", [&settings] { settings.SetReducedMotion(!settings.reducedMotion()); });
  Answer("TextSize", [&settings] { settings.NextTextSize(); });
  settings.changed.Subscribe(*this, [this] { Apply(); });
}

void ComfortSwitches::Start() {
  // The event reports later changes only, so the stored size has to be applied once here.
  Apply();
}

void ComfortSwitches::Apply() {
  // The float divisor matters: 115 gives 1.15, where whole-number division would give 1, and 0 for
  // 90.
  if (uiCamera) uiCamera->textScale = scene().System<ComfortSettings>().textSize() / 100.0f;
}

std::string ComfortSwitches::ReducedMotionLabel(bool on) {
  std::string label = Bilingual{"동작 줄이기: ", "Reduced motion: "}.Pick();
  return label + (on ? Bilingual{"켜짐", "ON"} : Bilingual{"꺼짐", "OFF"}).Pick();
}

std::string ComfortSwitches::TextSizeLabel(int percent) {
  std::string label = Bilingual{"글자 크기: ", "Text size: "}.Pick();
  return label + std::to_string(percent) + "%";
}

// ---- SteadyGlow ----

void SteadyGlow::LateUpdate() {
  auto* animator = gameObject().GetComponent<SpriteAnimator>();
  auto* sprite = gameObject().GetComponent<Sprite>();
  if (!animator || !sprite) return;
  if (ReducedMotion(scene())) {
    // Tested every frame, so a clip started while the choice is on is stopped as well, and its
    // name replaces the remembered one.
    if (animator->IsPlaying()) {
      paused_clip_ = std::string(animator->currentClip());
      animator->Stop();  // back to its resting size
    }
    sprite->color = kSteady;
  } else if (!paused_clip_.empty()) {
    sprite->color = Color::White();
    animator->Play(paused_clip_);
    // Emptied so that the clip is restarted once and not on every following frame.
    paused_clip_.clear();
  }
}

}  // namespace tolm
