/*
 * Drives a short-lived rising label whose text is set through a named operation.
 */
#include "play/AttackPointText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"

namespace tolm {

void AttackPointText::Awake() {
  aTxtMoneyPoint = gameObject().GetComponentInChildren<Text>(true);
  scene().Destroy(&gameObject(), 0.8f);
  AnswerText("SetBonusPower", [this](const std::string& text) { SetBonusPower(text); });
}

void AttackPointText::Update() {
  // Scaled by frame time, so the rise comes to about 240 units over the 0.8 s life.
  transform().localPosition.y += 300 * scene().clock().deltaTime();
}

void AttackPointText::SetBonusPower(const std::string& text) {
  if (aTxtMoneyPoint) aTxtMoneyPoint->text = text;
}

}  // namespace tolm
