#pragma once
// Position, rotation (Euler degrees: z turns, y = 180 mirrors) and scale of an object, local to
// its parent. World values are derived on demand by walking up the parents.
#include "platform/core/Math.h"

namespace tolm {

class GameObject;

// A 2D affine map plus a depth offset: world = parent ∘ local.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 Then(const Affine2& child) const;  // this * child
  Affine2 Inverse() const;
  float Determinant() const { return a * d - b * c; }
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  // World position; setting it keeps the parent and changes the local position.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // World rotation about the view axis in degrees (sum of the z angles up the chain).
  float eulerZ() const;
  void SetEulerZ(float world_degrees);
  // Whether the chain mirrors x (an odd number of y = 180 turns).
  bool mirrored() const;
  Vec3 lossyScale() const;

  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;

 private:
  GameObject& owner_;
};

}  // namespace tolm
