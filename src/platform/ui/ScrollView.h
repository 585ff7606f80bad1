#pragma once
// A scrolling viewport: `content` (a child) moves under a window of `viewportSize` centred on the
// scroll view's object, dragged by the finger or turned by the mouse wheel, within the limits
// that `contentSize` sets, and glides on a little after a flick. The viewport clips what the
// content draws and which of its parts can be touched (a ClipRect is kept on the object), and
// a hit box of the viewport's size catches drags between rows.
//
// Scroll offsets run from 0 (the content where the scene put it) to maxScroll(): a vertical
// view moves its content up as the offset grows, a horizontal one moves it left. Click buttons
// inside keep working for taps; a drag beyond `dragThreshold` is claimed by the view and
// cancels them.
//
//   auto& view = list.AddComponent<ScrollView>();
//   view.content = &rows;  view.viewportSize = {560, 600};  view.contentSize = {560, 38 * 120};
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class BoxCollider2D;
class Camera;
class ClipRect;

class ScrollView : public Component {
 public:
  GameObject* content = nullptr;  // a descendant; its local position is what scrolls
  Vec2 viewportSize{400, 600};    // local units
  Vec2 contentSize{400, 600};     // local units; only what exceeds the viewport scrolls
  bool vertical = true;
  bool horizontal = false;
  float dragThreshold = 10;         // scene units of the view's camera before a drag is claimed
  float wheelStep = 60;             // units per wheel notch
  float decelerationRate = 0.135f;  // share of the glide speed left after one second
  ComponentRef<Camera> viewCamera;  // found at start when not set

  Vec2 scroll() const { return scroll_; }
  // Clamped to 0..maxScroll(); stops a glide.
  void SetScroll(Vec2 offset);
  Vec2 maxScroll() const;
  Vec2 velocity() const { return velocity_; }
  // The view is being dragged by the finger.
  bool dragging() const { return dragging_; }
  // The frame in which the current or last drag was claimed; -1 before the first.
  int64_t claimFrame() const { return claim_frame_; }
  // Whether a pointer movement of `world_delta` along the view's axes is a drag.
  bool ExceedsDrag(Vec2 world_delta) const;

  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Place();
  void EnsureParts();
  bool Inside(Vec2 world) const;
  bool Owns(const GameObject& object) const;
  Vec2 Axes(Vec2 v) const;

  Vec2 scroll_, velocity_;
  Vec3 home_;
  bool home_known_ = false;
  bool pressed_ = false, dragging_ = false;
  Vec2 down_at_, last_at_;
  int64_t claim_frame_ = -1;
  ComponentRef<ClipRect> clip_;
  ComponentRef<BoxCollider2D> box_;
};

}  // namespace tolm
