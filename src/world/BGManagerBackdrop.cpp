// The parallax backdrop: it darkens once per dive below 1800 m and is reset when going up.
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "world/BGManager.h"

namespace tolm {

namespace {
constexpr uint64_t kDarkFrom = 1800;  // metres
constexpr uint8_t kDarkStart = 77;
constexpr uint8_t kDarkEnd = 200;
constexpr const char* kDarkTick = "dark_start";
}  // namespace

void BGManager::DarkCheck() {
  if (current_meter <= kDarkFrom || BG_DARK_ING) return;
  BG_DARK_ING = true;
  SetBackdropAlpha(dark_byte);
  if (!IsInvoking(kDarkTick))
    InvokeRepeating(
        kDarkTick, [this] { dark_start(); }, 0.005f, 0.01f);
}

void BGManager::dark_start() {
  dark_byte += 1;
  SetBackdropAlpha(dark_byte);
  if (dark_byte >= kDarkEnd) CancelInvoke(kDarkTick);
}

void BGManager::SetBackdropAlpha(uint8_t alpha) {
  for (Sprite* s : {mount_img_1, mount_img_2})
    if (s) s->color = Color::White().WithAlpha(alpha);
}

void BGManager::ResetBackdrop() {
  if (mount_t) mount_t->localPosition = mount_orizin_pos;
  // A darkening still under way would carry on at the surface.
  CancelInvoke(kDarkTick);
  dark_byte = kDarkStart;
  SetBackdropAlpha(dark_byte);
  BG_DARK_ING = false;
}

}  // namespace tolm
