#include "platform/ui/PressFeedback.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace tolm {

namespace {
uint8_t Mul(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}
}  // namespace

void PressFeedback::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  if (pressed) {
    sprite_ = gameObject().GetComponent<Sprite>();
    if (!sprite_) return;
    saved_ = sprite_->color;
    shown_ = {Mul(saved_.r, pressedTint.r), Mul(saved_.g, pressedTint.g),
              Mul(saved_.b, pressedTint.b), Mul(saved_.a, pressedTint.a)};
    sprite_->color = shown_;
    pressed_ = true;
    return;
  }
  pressed_ = false;
  // A sprite removed meanwhile is not touched; a colour changed by game code is kept.
  if (sprite_ && sprite_ == gameObject().GetComponent<Sprite>() && sprite_->color == shown_)
    sprite_->color = saved_;
  sprite_ = nullptr;
}

}  // namespace tolm
