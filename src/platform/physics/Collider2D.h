#pragma once
// 2D collision shapes on an object. A collider follows its object's world position, z rotation,
// scale and mirroring; it takes part in contacts and queries while its object is shown and the
// component is enabled. Contacts where one of the two colliders is a trigger call
// OnTriggerEnter2D(other) on the components of both objects, once for each overlap that begins
// (see PhysicsWorld).
//
//   auto& box = fish.AddComponent<BoxCollider2D>(Vec2{120, 70});
//   box.isTrigger = true;
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ConvexDecomposition.h"

namespace tolm {

class Rigidbody2D;

// A collider's outline in its object's local units (offset applied, transform not yet).
struct ColliderShape {
  bool circle = false;
  Vec2 center;                  // circle
  float radius = 0;             // circle
  std::vector<Outline> pieces;  // otherwise: convex pieces of at most 8 vertices
};

class Collider2D : public Component {
 public:
  Collider2D();

  bool isTrigger = false;
  Vec2 offset;  // local units, from the object's origin

  // Creation order of colliders; queries return colliders sorted by it.
  uint64_t serial() const { return serial_; }
  // The Rigidbody2D on the same object, if any.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the collider (as it is now) covers a world point.
  bool OverlapPoint(Vec2 world_point);

  // A value that changes whenever the outline's parameters change (the physics world rebuilds
  // the shape then).
  virtual uint64_t ShapeKey() const = 0;
  virtual ColliderShape BuildShape() const = 0;

  void Awake() override;
  void OnDestroy() override;

 protected:
  static uint64_t Hash(uint64_t h, float v);
  static uint64_t Hash(uint64_t h, Vec2 v) { return Hash(Hash(h, v.x), v.y); }
  uint64_t BaseKey() const;

 private:
  uint64_t serial_;
};

// A rectangle of `size` centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size(size) { this->offset = offset; }

  Vec2 size{100, 100};

  uint64_t ShapeKey() const override;
  ColliderShape BuildShape() const override;
};

// A circle around the offset. Under a non-uniform scale the larger scale sets the radius.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius(radius) {
    this->offset = offset;
  }

  float radius = 50;

  uint64_t ShapeKey() const override;
  ColliderShape BuildShape() const override;
};

// An outline of any number of points, either orientation, convex or not. It is cut into convex
// pieces of at most 8 vertices; an outline that crosses itself is replaced by its convex hull
// (and one error line says so). However many pieces a contact touches, it is one overlap.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points) : points(std::move(points)) {}

  std::vector<Vec2> points;

  uint64_t ShapeKey() const override;
  ColliderShape BuildShape() const override;

 private:
  mutable bool reported_ = false;  // the crossed outline is reported once, not per rebuild
};

}  // namespace tolm
