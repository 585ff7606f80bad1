/*
 * Runs a hold and then a fade, with a_index as the one opacity that Apply copies to both text and
 * background. OnEnable starts Hold, which later sets Off repeating until the popup hides itself.
 */
#include "shell/CtrMomentMessagePop.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace tolm {

void CtrMomentMessagePop::Awake() {
  if (!txt) txt = gameObject().GetComponentInChildren<Text>(true);
  if (!img) img = gameObject().GetComponent<Sprite>();
  AnswerText("SetText", [this](const std::string& s) { SetText(s); });
}

void CtrMomentMessagePop::Apply() {
  auto alpha = static_cast<uint8_t>(a_index);
  if (txt) txt->color = Color{255, 255, 255, alpha};
  if (img) img->color = Color{0, 0, 0, alpha};
}

void CtrMomentMessagePop::OnEnable() {
  StartCoroutine(Hold());
}

Routine CtrMomentMessagePop::Hold() {
  a_index = 255;
  Apply();
  co_await wait_seconds(0.9f);
  // A fade that is already repeating is left alone, so two never run side by side and double the
  // speed.
  if (!IsInvoking("Off"))
    InvokeRepeating(
        "Off", [this] { Off(); }, 0.005f, 0.005f);
}

// Invocations outlive hiding; a hidden popup must not go on fading.
void CtrMomentMessagePop::OnDisable() {
  CancelInvoke("Off");
}

void CtrMomentMessagePop::SetText(const std::string& s) {
  if (txt) txt->text = s;
}

void CtrMomentMessagePop::Off() {
  a_index -= 5;
  // Keeps the value inside 0 to 255, which the cast to a byte in Apply relies on.
  if (a_index < 0) a_index = 0;
  Apply();
  if (a_index == 0) {
    CancelInvoke("Off");
    gameObject().SetActive(false);
  }
}

}  // namespace tolm
