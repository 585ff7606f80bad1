/*
 * Keeps one clamped offset, scroll_, and derives the content's position from it in Place. Update
 * feeds that offset from three sources: a finger drag, the glide that follows it and the wheel. A
 * touch-down only arms the view; the drag begins once the movement passes the threshold, and
 * claim_frame_ then tells click buttons inside to give up their press. While dragging, velocity_
 * is averaged from the movement, and after the lift it drives the glide until it fades or meets a
 * limit.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/ui/Widget.h"

namespace tolm {

namespace {
constexpr float kSmoothing = 0.5f;  // weight of the newest frame in the flick speed
constexpr float kRestSpeed = 5;     // units per second below which a glide stops
}  // namespace

// A 600-high viewport over 4560 of content gives 3960; content smaller than the viewport gives 0,
// which pins that axis.
Vec2 ScrollView::maxScroll() const {
  return {horizontal ? std::max(0.0f, contentSize.x - viewportSize.x) : 0.0f,
          vertical ? std::max(0.0f, contentSize.y - viewportSize.y) : 0.0f};
}

Vec2 ScrollView::Axes(Vec2 v) const {
  return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f};
}

bool ScrollView::ExceedsDrag(Vec2 world_delta) const {
  return Axes(world_delta).Length() > dragThreshold;
}

void ScrollView::SetScroll(Vec2 offset) {
  Vec2 top = maxScroll();
  scroll_ = {std::clamp(offset.x, 0.0f, top.x), std::clamp(offset.y, 0.0f, top.y)};
  velocity_ = {};
  Place();
}

void ScrollView::Place() {
  if (!content) return;
  // The rest position is read once, before the first offset is applied. Reading it again later
  // would add the current scroll on top of itself.
  if (!home_known_) {
    home_ = content->transform().localPosition;
    home_known_ = true;
  }
  content->transform().localPosition = home_ + Vec3{-scroll_.x, scroll_.y, 0};
}

void ScrollView::EnsureParts() {
  if (!clip_) {
    clip_ = gameObject().GetComponent<ClipRect>();
    if (!clip_) clip_ = &gameObject().AddComponent<ClipRect>();
  }
  clip_->size = viewportSize;
  // An existing collider is left at its own size; box_ is set only for a box made here, which
  // follows viewportSize on each Update.
  if (!box_ && !gameObject().GetComponent<Collider2D>())
    box_ = EnsureHitBox(gameObject(), viewportSize);
  if (box_) box_->size = viewportSize;
}

bool ScrollView::Inside(Vec2 world) const {
  Vec3 c = transform().position();
  Vec3 s = transform().lossyScale();
  float hx = std::fabs(viewportSize.x * s.x) * 0.5f, hy = std::fabs(viewportSize.y * s.y) * 0.5f;
  return world.x >= c.x - hx && world.x <= c.x + hx && world.y >= c.y - hy && world.y <= c.y + hy;
}

bool ScrollView::Owns(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &gameObject()) return true;
  return false;
}

void ScrollView::Start() {
  if (!viewCamera) viewCamera = FindViewCamera(gameObject());
  EnsureParts();
  Place();
}

void ScrollView::OnDisable() {
  pressed_ = dragging_ = false;
  velocity_ = {};
}

void ScrollView::Update() {
  EnsureParts();
  if (!viewCamera) viewCamera = FindViewCamera(gameObject());
  if (!viewCamera) return;
  Input& input = scene().input();
  float dt = scene().clock().unscaledDeltaTime();  // screens scroll while the game is paused
  Vec2 screen = input.pointerPosition();
  Vec2 world = viewCamera->ScreenToWorld(screen, input.screenSize());
  // The front-most collider must be the view or something below it in the hierarchy, so a drag may
  // start on a row but not on a panel covering the list.
  auto over_view = [&] {
    if (!Inside(world)) return false;
    Collider2D* front = scene().System<PhysicsWorld>().FrontMostThrough(*viewCamera.get(), screen);
    return front && Owns(front->gameObject());
  };
  // Pointer movement in the content's local units.
  Vec3 s =
      content && content->parent() ? content->parent()->transform().lossyScale() : Vec3{1, 1, 1};
  auto local = [&](Vec2 d) {
    return Vec2{s.x != 0 ? d.x / std::fabs(s.x) : 0.0f, s.y != 0 ? d.y / std::fabs(s.y) : 0.0f};
  };
  Vec2 top = maxScroll();

  if (input.pointerWentDown()) {
    pressed_ = dragging_ = false;
    if (over_view()) {
      pressed_ = true;
      down_at_ = last_at_ = world;
      velocity_ = {};
    }
  }

  if (pressed_) {
    if (!dragging_ && ExceedsDrag(world - down_at_)) {
      dragging_ = true;
      claim_frame_ = scene().clock().frameCount();
      last_at_ = down_at_;  // the content catches up with the finger at once
    }
    if (dragging_) {
      Vec2 d = local(world - last_at_);
      // The vertical offset grows as the finger moves up and the horizontal one as it moves left,
      // so the content follows the finger.
      Vec2 want = Axes({-d.x, d.y});
      scroll_ = {std::clamp(scroll_.x + want.x, 0.0f, top.x),
                 std::clamp(scroll_.y + want.y, 0.0f, top.y)};
      // A lift without movement keeps the flick speed; holding still before it does not.
      bool lift_only = input.pointerWentUp() && want.x == 0 && want.y == 0;
      // Blends the old speed with this frame's speed, half each: at dt 0.02 a movement of 10 units
      // is 500 per second, so from rest velocity_ becomes 250, then 375.
      if (dt > 0 && !lift_only) velocity_ = velocity_ * (1 - kSmoothing) + want * (kSmoothing / dt);
      last_at_ = world;
      Place();
    }
    if (input.pointerWentUp() || !input.pointerHeld()) {
      // A tap leaves no glide; after a drag velocity_ is kept, and the branch below takes over
      // from the next Update.
      if (!dragging_) velocity_ = {};
      pressed_ = dragging_ = false;
    }
  } else if (velocity_.x != 0 || velocity_.y != 0) {
    scroll_ = scroll_ + velocity_ * dt;
    // Tested after the step, so a glide starting exactly at 0 can leave the edge inwards, while
    // one that reaches a limit stops on that axis only.
    if (scroll_.x <= 0 || scroll_.x >= top.x) velocity_.x = 0;
    if (scroll_.y <= 0 || scroll_.y >= top.y) velocity_.y = 0;
    scroll_ = {std::clamp(scroll_.x, 0.0f, top.x), std::clamp(scroll_.y, 0.0f, top.y)};
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
    // 1000 falls to about 367 after half a second and 135 after one.
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (velocity_.Length() < kRestSpeed) velocity_ = {};
    Place();
  }

  if (input.wheel() != 0 && !dragging_ && over_view()) {
    float step = input.wheel() * wheelStep;  // wheel up shows what lies before
    // With both axes enabled the wheel moves only the vertical one.
    if (vertical)
      scroll_.y -= step;
    else if (horizontal)
      scroll_.x -= step;
    scroll_ = {std::clamp(scroll_.x, 0.0f, top.x), std::clamp(scroll_.y, 0.0f, top.y)};
    velocity_ = {};
    Place();
  }
}

}  // namespace tolm
