/*
 * Turns key presses into presses of HUD buttons. Update serves the help key first, then walks the
 * KeyButtons table; for each key that went down, ReachableButton searches the scene and the button
 * found handles the press itself. Nothing is remembered between presses, so each button is judged
 * as it stands at that moment.
 */
#include "shell/KeyboardControls.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Buttondownclick.h"
#include "platform/ui/Widget.h"
#include "shell/HelpOverlay.h"

namespace tolm {

const std::vector<KeyButton>& KeyButtons() {
  // Built once, at the first call. Several keys share the operation "hadan_button", so the
  // parameter is what tells their buttons apart.
  static const std::vector<KeyButton> kTable = {
      {Key::Dive, "SetBestDeepPos", ""},     {Key::Next, "SetNextPos", ""},
      {Key::Up, "GoUpSea", "button"},        {Key::Boost1, "item_1", ""},
      {Key::Boost2, "item_2", ""},           {Key::Boost3, "item_3", ""},
      {Key::Boost4, "item_4", ""},           {Key::Boost5, "item_5", ""},
      {Key::Info, "hadan_button", "info"},   {Key::Upgrade, "hadan_button", "upgrade"},
      {Key::Tools, "hadan_button", "dogu"},  {Key::Heritage, "hadan_button", "item"},
      {Key::Store, "hadan_button", "store"},
  };
  return kTable;
}

void KeyboardControls::Update() {
  const Input& input = scene().input();
  if (help && input.keyWentDown(Key::Help)) help->Toggle();
  for (const KeyButton& entry : KeyButtons()) {
    if (!input.keyWentDown(entry.key)) continue;
    if (Buttondownclick* button = ReachableButton(entry.operation, entry.parameter))
      button->HandlePress();
  }
}

Buttondownclick* KeyboardControls::ReachableButton(const std::string& operation,
                                                   const std::string& parameter) const {
  Scene& s = scene();
  auto* physics = s.FindSystem<PhysicsWorld>();
  // The test for what lies in front needs the physics world; without it no button counts as
  // reachable.
  if (!physics) return nullptr;
  Buttondownclick* found = nullptr;
  s.ForEachObject([&](GameObject& o) {
    // The walk has no early exit here, so once a button is found the remaining objects are passed
    // over. The first match wins.
    if (found || !o.activeInHierarchy()) return;
    auto* button = o.GetComponent<Buttondownclick>();
    if (!button || !button->enabled() || button->messageName != operation ||
        button->SendParameter != parameter)
      return;
    // Pressed where a finger would touch it: its middle, with nothing in front.
    auto* collider = o.GetComponent<Collider2D>();
    // The button's own view camera takes precedence; otherwise one is looked up for the object.
    Camera* camera = button->viewCamera ? button->viewCamera.get() : FindViewCamera(o);
    if (!collider || !camera) return;
    // The object's position is taken as the button's middle, so the collider has to cover that
    // point for the key to work.
    Vec2 middle = camera->WorldToScreen(o.transform().position().xy(), s.input().screenSize());
    if (physics->IsFrontMostAt(*collider, middle, camera)) found = button;
  });
  return found;
}

}  // namespace tolm
