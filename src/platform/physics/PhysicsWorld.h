#pragma once
// The scene's 2D physics (Box2D underneath, never seen by game code): trigger contacts, rigid
// bodies, overlap and front-most-hit queries. Made on first use: scene.System<PhysicsWorld>().
//
// Units: 1 m = 100 scene units; gravity is 650 units/s² downwards, so a pickup pushed with
// AddForce({2000k, 26000}) rises about 200 units and drifts 40k units/s sideways over 0.7 s.
//
// Every object with a collider or a Rigidbody2D has one body. Bodies without a Rigidbody2D are
// moved by code: before each step they are put where their objects are (teleported, no gravity;
// they sit out the solver, but their contacts are brought up to date every step, so a teleport
// is never missed). Bodies with one are moved by physics and write their position back. Each frame
// with a scaled frame time above 0 the world is stepped once (long frames in several steps, at most
// 0.25 s in all); the trigger contacts that began during the step are then delivered in a stable
// order (by collider serial) as OnTriggerEnter2D to the enabled components of both objects. A
// contact is delivered once per overlap that begins; one whose collider was switched off, hidden or
// destroyed by an earlier callback is dropped. Bodies are made, changed and removed only between
// steps. Solid (non-trigger) contacts push only where a rigid body takes part; two solid colliders
// moved by code never meet at all, so detectors (harpoons, zones) are best triggers and the many
// fish solid. The UI and world layers never meet.
//
// Queries see every object where it is at the moment of the call, only shown objects with
// enabled colliders, and respect the ClipRect of ancestors.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace tolm {

class Camera;
class Collider2D;
class Rigidbody2D;

constexpr float kUnitsPerMetre = 100;
constexpr Vec2 kDefaultGravity{0, -650};
// A collider counts as in front of another when it is nearer the camera by more than this.
constexpr float kFrontTolerance = 0.01f;

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void BeforeUpdate(float scaled_dt) override;
  void ObjectRemoved(GameObject& object) override;

  // Scene units per second squared.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // ---- queries ----
  // Colliders of `layer` that overlap the circle, in creation order (serial).
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, Layer layer = Layer::World);
  // Colliders of `layer` covering a point, front-most first: smaller world z first, and at equal
  // z the one drawn on top (later in tree order: later siblings, children over their parents).
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, Layer layer);
  // The front-most collider under a screen point (pixels, origin lower-left): UI-layer colliders
  // through the UI camera first, then world colliders through the world camera. Null if none.
  Collider2D* FrontMostAt(Vec2 screen);
  // The same seen through one camera: UI-layer colliders still come first for a world camera.
  Collider2D* FrontMostThrough(const Camera& camera, Vec2 screen);
  // Whether `collider` lies under the screen point with nothing in front of it: no collider
  // nearer by more than kFrontTolerance on its layer and, for a world collider, nothing on the UI
  // layer. `camera` defaults to the camera of the collider's layer.
  bool IsFrontMostAt(const Collider2D& collider, Vec2 screen, const Camera* camera = nullptr);
  // Whether the collider covers a world point (false when hidden or disabled).
  bool OverlapPoint(const Collider2D& collider, Vec2 point);

  // ---- kept by the components themselves (Awake and OnDestroy) ----
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);

  // Bodies that exist in the Box2D world (diagnostics and tests).
  int bodyCount() const;
  // Fixtures of a collider; a polygon has one per convex piece (diagnostics and tests).
  int fixtureCount(const Collider2D& collider) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolm
