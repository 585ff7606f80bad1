/*
 * The speed is chosen once, in Awake, and stays until one of two messages replaces it; LateUpdate
 * applies it and destroys the object above the limit.
 */
#include "world/uprising.h"

#include <array>

#include "platform/core/Scene.h"
#include "state/GameVar.h"

namespace tolm {

namespace {
constexpr std::array<float, 6> kSpeedByClass = {100, 2000, 3000, 6000, 8000, 13000};
constexpr float kGoneAbove = 1568;
}  // namespace

uprising::uprising() = default;

void uprising::Awake() {
  int32_t level = GameVar.speed_level;
  // A level outside 0 to 5 leaves sp at 0, so the object stands still until a speed message
  // arrives.
  if (level >= 0 && level < static_cast<int32_t>(kSpeedByClass.size()))
    sp = kSpeedByClass[static_cast<size_t>(level)];
  Answer("SpeedUpForNextLevel", [this] { sp = 1000; });
  Answer("SpeedOrizinForNextLevel", [this] { sp = 100; });
}

void uprising::LateUpdate() {
  Vec3 p = transform().position();
  p.y += sp * scene().clock().smoothDeltaTime();
  transform().SetPosition(p);
  if (p.y > kGoneAbove) scene().Destroy(&gameObject());
}

}  // namespace tolm
