/*
 * Builds 2D affine maps from an object's local position, angles and scale, and derives world
 * values from them. LocalMatrix feeds WorldMatrix, which climbs the parents; position and
 * SetPosition go through the parent's world map and its inverse. Nothing is cached, so a change to
 * an ancestor shows in the next read, and each read costs a walk up the chain.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace tolm {

namespace {
// Sign and full turns drop out: -180 and 540 both give 180. The half-degree tolerance absorbs
// rounding in stored angles.
bool IsHalfTurn(float degrees) {
  float m = std::fmod(std::fabs(degrees), 360.0f);
  return std::fabs(m - 180.0f) < 0.5f;
}
}  // namespace

Affine2 Affine2::Then(const Affine2& m) const {
  Affine2 r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  // The child's offset passes through this map's linear part before this map's own offset is
  // added, so swapping the operands gives a different result. Depth only adds up.
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  r.z = z + m.z;
  return r;
}

Affine2 Affine2::Inverse() const {
  float det = Determinant();
  Affine2 r;
  if (det == 0.0f) return r;  // a collapsed chain (scale 0) maps nowhere; identity keeps callers sane
  float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Uses the already inverted linear part, so that the inverse sends (tx, ty) back to the origin.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.z = -z;
  return r;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
  float rad = localEulerAngles.z * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  // A half turn about y flips x and one about x flips y; other x and y angles leave the matrix
  // unchanged.
  float sx = localScale.x * (IsHalfTurn(localEulerAngles.y) ? -1.0f : 1.0f);
  float sy = localScale.y * (IsHalfTurn(localEulerAngles.x) ? -1.0f : 1.0f);
  Affine2 m;
  m.a = cs * sx;
  m.b = sn * sx;
  m.c = -sn * sy;
  m.d = cs * sy;
  m.tx = localPosition.x;
  m.ty = localPosition.y;
  m.z = localPosition.z;
  return m;
}

Affine2 Transform::WorldMatrix() const {
  Affine2 m = LocalMatrix();
  for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix().Then(m);
  return m;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  if (!p) return localPosition;
  Affine2 pm = p->WorldMatrix();
  Vec2 w = pm.Apply(localPosition.xy());
  return {w.x, w.y, pm.z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  if (!p) {
    localPosition = world;
    return;
  }
  Affine2 pm = p->WorldMatrix();
  Vec2 l = pm.Inverse().Apply(world.xy());
  // Depth is offset by the parent's, never scaled: world z 5 under a parent at 3 stores 2.
  localPosition = {l.x, l.y, world.z - pm.z};
}

float Transform::eulerZ() const {
  float z = localEulerAngles.z;
  for (Transform* p = parent(); p; p = p->parent()) z += p->localEulerAngles.z;
  return z;
}

void Transform::SetEulerZ(float world_degrees) {
  Transform* p = parent();
  // Undoes the plain sum in eulerZ, so the two agree even under mirrored parents. Angles are not
  // wrapped: 10 under a parent at 350 stores -340.
  localEulerAngles.z = world_degrees - (p ? p->eulerZ() : 0.0f);
}

bool Transform::mirrored() const {
  bool m = IsHalfTurn(localEulerAngles.y);
  // Two half turns cancel out. Negative scales and turns about x are not counted.
  for (Transform* p = parent(); p; p = p->parent()) m ^= IsHalfTurn(p->localEulerAngles.y);
  return m;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (Transform* p = parent(); p; p = p->parent()) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
    s.z *= p->localScale.z;
  }
  return s;
}

}  // namespace tolm
