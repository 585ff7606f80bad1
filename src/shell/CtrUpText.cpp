/*
 * Moves its object upwards every frame while a coroutine and then a repeating call take it through
 * hold and fade. The colour messages store r, g and b as well as colouring the text, because each
 * fade step writes the whole colour again from those fields.
 */
#include "shell/CtrUpText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"

namespace tolm {

void CtrUpText::Awake() {
  t = &transform();
  PointText = gameObject().GetComponentInChildren<Text>(true);
  // The text itself is not recoloured here, so it keeps its own colour through the hold unless Red
  // or Yello is sent.
  r = g = b = 0;
  AnswerText("SetText", [this](const std::string& a) { SetText(a); });
  Answer("Red", [this] { Red(); });
  Answer("Yello", [this] { Yello(); });
}

void CtrUpText::Start() {
  StartCoroutine(HoldThenFade());
}

Routine CtrUpText::HoldThenFade() {
  co_await wait_seconds(0.5f);
  if (IsInvoking("Off")) co_return;
  a_index = 255;
  InvokeRepeating(
      "Off", [this] { Off(); }, 0.005f, 0.005f);
}

void CtrUpText::LateUpdate() {
  temp = t->localPosition;
  // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.02 s moves
  // it 6 units.
  temp.y += 300 * scene().clock().smoothDeltaTime();
  t->localPosition = temp;
}

void CtrUpText::SetText(const std::string& a) {
  if (PointText) PointText->text = a;
}

void CtrUpText::Colour(uint8_t red, uint8_t green, uint8_t blue) {
  r = red;
  g = green;
  b = blue;
  if (PointText) PointText->color = Color{r, g, b, static_cast<uint8_t>(a_index)};
}

void CtrUpText::Red() {
  Colour(255, 0, 0);
}
void CtrUpText::Yello() {
  Colour(255, 255, 0);
}

void CtrUpText::Off() {
  a_index -= 5;
  if (a_index < 0) a_index = 0;
  if (PointText) PointText->color = Color{r, g, b, static_cast<uint8_t>(a_index)};
  if (a_index == 0) {
    CancelInvoke("Off");
    scene().Destroy(&gameObject());
  }
}

}  // namespace tolm
