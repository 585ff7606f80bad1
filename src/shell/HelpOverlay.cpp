/*
 * Keeps the labels of the two comfort switches in step with the settings. Start subscribes to
 * comfort and language changes, and OnEnable writes the labels again at each showing; all three
 * paths end in WriteSwitches, which reads the current settings.
 */
#include "shell/HelpOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "screens/ScreenKit.h"
#include "shell/ComfortSettings.h"
#include "shell/SoundManager.h"

namespace tolm {

void HelpOverlay::Awake() {
  Answer("Toggle", [this] { Toggle(); });
}

void HelpOverlay::Start() {
  scene().System<ComfortSettings>().changed.Subscribe(*this, [this] { WriteSwitches(); });
  kit::OnLanguageChange(*this, [this] { WriteSwitches(); });
}

void HelpOverlay::OnEnable() {
  WriteSwitches();
}

void HelpOverlay::Toggle() {
  PlaySound(scene(), "button");
  // KeyboardControls calls Toggle through its pointer, so this also brings back a hidden panel.
  gameObject().SetActive(!gameObject().activeSelf());
}

void HelpOverlay::WriteSwitches() {
  const ComfortSettings& settings = scene().System<ComfortSettings>();
  kit::Write(motion_txt, ComfortSwitches::ReducedMotionLabel(settings.reducedMotion()));
  kit::Write(size_txt, ComfortSwitches::TextSizeLabel(settings.textSize()));
}

}  // namespace tolm
