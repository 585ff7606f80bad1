/*
 * Registers colliders with the scene's PhysicsWorld and describes their outlines to it. Awake adds
 * the collider and OnDestroy removes it; in between, the world compares ShapeKey with the key of
 * its built fixtures and calls BuildShape again when they differ.
 */
#include "platform/physics/Collider2D.h"

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tolm {

namespace {
uint64_t next_serial = 1;  // one game thread; serials only need to grow
constexpr uint64_t kFnvBasis = 1469598103934665603ull;
}  // namespace

Collider2D::Collider2D() : serial_(next_serial++) {}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject().GetComponent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vec2 world_point) {
  return scene().System<PhysicsWorld>().OverlapPoint(*this, world_point);
}

void Collider2D::Awake() {
  scene().System<PhysicsWorld>().Add(*this);
}

void Collider2D::OnDestroy() {
  // The world keeps raw pointers to colliders, so this one must be taken out before it dies.
  // FindSystem may return null, in which case there is nothing to undo.
  if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

uint64_t Collider2D::Hash(uint64_t h, float v) {
  uint32_t bits;
  // Hashes the exact bits, so even the smallest change of a parameter alters the input.
  std::memcpy(&bits, &v, sizeof bits);
  h = (h ^ bits) * 0x9E3779B97F4A7C15ull;  // runs for every collider every frame: keep it cheap
  return h ^ (h >> 29);
}

uint64_t Collider2D::BaseKey() const {
  // The trigger flag is part of the key because fixtures take their sensor setting when built;
  // toggling it has to force a rebuild.
  return Hash(Hash(kFnvBasis, offset), isTrigger ? 1.0f : 0.0f);
}

uint64_t BoxCollider2D::ShapeKey() const {
  return Hash(BaseKey(), size);
}

ColliderShape BoxCollider2D::BuildShape() const {
  // Half extents around the offset: size 100 by 50 at offset (10, 0) spans x -40 to 60 and y -25
  // to 25.
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  ColliderShape s;
  s.pieces.push_back({offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy},
                      offset + Vec2{-hx, hy}});
  return s;
}

uint64_t CircleCollider2D::ShapeKey() const {
  return Hash(Hash(BaseKey(), radius), 1.0f);
}

ColliderShape CircleCollider2D::BuildShape() const {
  ColliderShape s;
  s.circle = true;
  s.center = offset;
  s.radius = radius;
  return s;
}

uint64_t PolygonCollider2D::ShapeKey() const {
  uint64_t h = Hash(BaseKey(), static_cast<float>(points.size()));
  for (Vec2 p : points) h = Hash(h, p);
  return h;
}

ColliderShape PolygonCollider2D::BuildShape() const {
  Outline moved;
  moved.reserve(points.size());
  // The offset is applied before cutting, as the pieces must already be in the object's local
  // units.
  for (Vec2 p : points) moved.push_back(p + offset);
  ConvexPieces cut = DecomposeConvex(moved);
  if (cut.approximated && !reported_) {
    reported_ = true;
    LogError("the polygon collider of '{}' crosses itself; its convex hull stands in for it",
             gameObject().name());
  }
  ColliderShape s;
  s.pieces = std::move(cut.pieces);
  return s;
}

}  // namespace tolm
