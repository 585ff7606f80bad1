#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"

namespace tolm {

namespace {

constexpr float kToMetres = 1.0f / kUnitsPerMetre;
constexpr float kMaxFrameStep = 0.25f;  // a longer hitch slows physics instead of tunnelling
constexpr float kMaxSubStep = 1.0f / 30.0f;
constexpr float kDrivenMass = 1e6f;     // code-moved bodies do not give way to rigid ones
constexpr float kMinPieceArea = 1e-5f;  // m²; smaller slivers are dropped
constexpr float kWeld = 0.004f;         // m; Box2D merges closer points itself
constexpr float kSameSpot = 1e-5f;      // m; below this a body counts as not moved
constexpr float kUnseen = std::numeric_limits<float>::quiet_NaN();  // equal to nothing

uint16_t LayerBit(Layer layer) {
  return static_cast<uint16_t>(1u << static_cast<unsigned>(layer));
}

bool Finite(const Affine2& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool SameLinear(const float a[4], const float b[4]) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(a[i] - b[i]) > 1e-4f * (1.0f + std::fabs(b[i]))) return false;
  return true;
}

float AngleDelta(float a, float b) {
  float d = std::fmod(a - b, 2 * b2_pi);
  if (d > b2_pi) d -= 2 * b2_pi;
  if (d < -b2_pi) d += 2 * b2_pi;
  return d;
}

// Inside every enabled ClipRect among the object's ancestors, each taken as the bounds of its
// turned and scaled rectangle, as the renderer clips.
bool InsideClips(const GameObject& object, Vec2 p) {
  for (GameObject* a = object.parent(); a; a = a->parent()) {
    auto* clip = a->GetComponent<ClipRect>();
    if (!clip || !clip->isActiveAndEnabled()) continue;
    Affine2 m = a->transform().WorldMatrix();
    float hx = std::fabs(m.a * clip->size.x * 0.5f) + std::fabs(m.c * clip->size.y * 0.5f);
    float hy = std::fabs(m.b * clip->size.x * 0.5f) + std::fabs(m.d * clip->size.y * 0.5f);
    if (std::fabs(p.x - m.tx) > hx || std::fabs(p.y - m.ty) > hy) return false;
  }
  return true;
}

// Whether `a` comes after `b` in tree order (roots by creation, then children in order), which
// is how the renderer stacks objects of equal depth: later siblings and children on top.
bool LaterInTree(const GameObject& a, const GameObject& b) {
  std::vector<const GameObject*> pa, pb;  // node .. root
  for (const GameObject* o = &a; o; o = o->parent()) pa.push_back(o);
  for (const GameObject* o = &b; o; o = o->parent()) pb.push_back(o);
  auto ia = pa.rbegin(), ib = pb.rbegin();
  if (*ia != *ib) return (*ia)->id() > (*ib)->id();
  while (ia + 1 != pa.rend() && ib + 1 != pb.rend() && *(ia + 1) == *(ib + 1)) ++ia, ++ib;
  if (ia + 1 == pa.rend()) return false;  // a is b or an ancestor of b
  if (ib + 1 == pb.rend()) return true;   // b is an ancestor of a
  const auto& siblings = (*ia)->children();
  auto pos = [&](const GameObject* o) { return std::find(siblings.begin(), siblings.end(), o); };
  return pos(*(ia + 1)) > pos(*(ib + 1));
}

}  // namespace

struct PhysicsWorld::Impl : b2ContactFilter, b2ContactListener {
  struct Shape {
    Collider2D* collider;
    uint64_t serial;
    uint64_t key = 0;
    bool built = false;
    std::vector<b2Fixture*> fixtures;
  };
  struct Body {
    GameObject* object;
    b2Body* body = nullptr;
    Rigidbody2D* rigid = nullptr;
    bool rigid_mode = false;
    bool configured = false;
    std::vector<Shape> shapes;
    float linear[4] = {1, 0, 0, 1};  // body-local scale, mirroring and skew of the object
    float seen[4] = {kUnseen, kUnseen, kUnseen, kUnseen};  // rotation-scale part at the last sync
    float angle = 0;                                       // and the body angle derived from it
    Layer layer = Layer::World;
    b2Vec2 written{0, 0};  // where physics last put a rigid body (metres)
    float written_angle = 0;
  };
  using Pair = std::pair<uint64_t, uint64_t>;
  struct PairHash {
    size_t operator()(const Pair& p) const {
      return std::hash<uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
    }
  };
  struct Overlap {
    int fixtures = 0;    // touching fixture pairs (a polygon has several pieces)
    bool known = false;  // counted as overlapping at the last harvest
  };

  explicit Impl(Scene& s)
      : scene(s), world(b2Vec2(kDefaultGravity.x * kToMetres, kDefaultGravity.y * kToMetres)) {
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetContinuousPhysics(false);  // nothing here is a bullet; teleports skip time anyway
  }

  Scene& scene;
  b2World world;
  std::vector<std::unique_ptr<Body>> bodies;  // creation order
  std::unordered_map<uint64_t, Body*> by_object;
  std::unordered_map<uint64_t, Collider2D*> colliders;  // serial -> live collider
  // Trigger pairs by collider serials, kept up to date by Box2D's begin and end callbacks (which
  // also come when fixtures or bodies go); `changed` lists the pairs touched since the last
  // harvest, so a step costs what changed, not what overlaps.
  std::unordered_map<Pair, Overlap, PairHash> overlaps;
  std::vector<Pair> changed;
  int rigid_count = 0;  // bodies physics moves

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (!b2ContactFilter::ShouldCollide(a, b)) return false;  // the layers never meet
    if (a->IsSensor() || b->IsSensor()) return true;
    auto* ba = reinterpret_cast<Body*>(a->GetBody()->GetUserData().pointer);
    auto* bb = reinterpret_cast<Body*>(b->GetBody()->GetUserData().pointer);
    return ba->rigid_mode || bb->rigid_mode;  // two code-moved solids pass through each other
  }

  static bool TriggerPair(b2Contact* c, Pair& pair) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return false;
    uint64_t a = fa->GetUserData().pointer, b = fb->GetUserData().pointer;
    pair = {std::min(a, b), std::max(a, b)};
    return true;
  }
  void BeginContact(b2Contact* c) override {
    Pair p;
    if (!TriggerPair(c, p)) return;
    ++overlaps[p].fixtures;
    changed.push_back(p);
  }
  void EndContact(b2Contact* c) override {
    Pair p;
    if (!TriggerPair(c, p)) return;
    auto it = overlaps.find(p);
    if (it == overlaps.end()) return;
    --it->second.fixtures;
    changed.push_back(p);
  }

  Body& BodyFor(GameObject& o) {
    auto it = by_object.find(o.id());
    if (it != by_object.end()) return *it->second;
    auto made = std::make_unique<Body>();
    made->object = &o;
    Body& ref = *made;
    bodies.push_back(std::move(made));
    by_object[o.id()] = &ref;
    return ref;
  }

  void SetRigidMode(Body& b, bool rigid) {
    if (b.rigid_mode != rigid) rigid_count += rigid ? 1 : -1;
    b.rigid_mode = rigid;
  }

  void DropBody(Body& b) {
    SetRigidMode(b, false);
    if (b.body) world.DestroyBody(b.body);
    by_object.erase(b.object->id());
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == &b; });
    if (it != bodies.end()) bodies.erase(it);
  }

  void DropIfEmpty(Body& b) {
    if (b.shapes.empty() && !b.rigid) DropBody(b);
  }

  void DestroyFixtures(Body& b, Shape& s) {
    for (b2Fixture* f : s.fixtures) b.body->DestroyFixture(f);
    s.fixtures.clear();
    s.built = false;
  }

  // Makes the fixtures of a collider for the body's current scale and layer.
  void BuildFixtures(Body& b, Shape& s) {
    ColliderShape shape = s.collider->BuildShape();
    const float* m = b.linear;
    auto map = [m](Vec2 p) {
      return b2Vec2((m[0] * p.x + m[2] * p.y) * kToMetres, (m[1] * p.x + m[3] * p.y) * kToMetres);
    };
    b2FixtureDef def;
    def.isSensor = s.collider->isTrigger;
    def.density = 1;  // the mass is set afterwards
    def.friction = 0.4f;
    def.filter.categoryBits = LayerBit(b.layer);
    def.filter.maskBits = LayerBit(b.layer);
    def.userData.pointer = static_cast<uintptr_t>(s.serial);
    if (shape.circle) {
      float scale = std::max(std::hypot(m[0], m[1]), std::hypot(m[2], m[3]));
      float r = std::fabs(shape.radius) * scale * kToMetres;
      if (r > 1e-4f) {
        b2CircleShape circle;
        circle.m_p = map(shape.center);
        circle.m_radius = r;
        def.shape = &circle;
        s.fixtures.push_back(b.body->CreateFixture(&def));
      }
    } else {
      for (const Outline& piece : shape.pieces) {
        b2Vec2 pts[b2_maxPolygonVertices];
        int n = 0;
        for (Vec2 p : piece) {
          if (n == b2_maxPolygonVertices) break;
          b2Vec2 q = map(p);
          bool close = false;
          for (int i = 0; i < n && !close; ++i)
            close = b2DistanceSquared(pts[i], q) < kWeld * kWeld;
          if (!close) pts[n++] = q;
        }
        if (n < 3) continue;
        float area2 = 0;
        for (int i = 0; i < n; ++i) area2 += b2Cross(pts[i], pts[(i + 1) % n]);
        if (std::fabs(area2) * 0.5f < kMinPieceArea) continue;  // flattened by a zero scale
        b2PolygonShape poly;
        poly.Set(pts, n);
        def.shape = &poly;
        s.fixtures.push_back(b.body->CreateFixture(&def));
      }
    }
    s.key = s.collider->ShapeKey();
    s.built = true;
  }

  void UpdateMass(Body& b) {
    if (b.rigid_mode) {
      b2MassData md;
      b.body->ResetMassData();
      b.body->GetMassData(&md);
      float mass = std::max(b.rigid->mass, 1e-4f);
      if (md.mass > 0) md.I *= mass / md.mass;
      md.mass = mass;
      b.body->SetMassData(&md);
    } else {
      b2MassData md;
      md.mass = kDrivenMass;
      md.center = b2Vec2(0, 0);
      md.I = kDrivenMass;
      b.body->SetMassData(&md);
    }
  }

  void Configure(Body& b) {
    b2Body* body = b.body;
    if (b.rigid_mode) {
      Rigidbody2D& r = *b.rigid;
      body->SetSleepingAllowed(true);
      body->SetFixedRotation(r.freezeRotation);
      body->SetLinearVelocity(b2Vec2(r.velocity_.x * kToMetres, r.velocity_.y * kToMetres));
      body->SetAngularVelocity(r.angular_velocity_ * kDegToRad);
      r.velocity_changed_ = false;
      b.written = body->GetPosition();
      b.written_angle = body->GetAngle();
    } else {
      body->SetGravityScale(0);
      body->SetLinearDamping(0);
      body->SetAngularDamping(0);
      body->SetFixedRotation(true);
      body->SetSleepingAllowed(false);
      body->SetLinearVelocity(b2Vec2(0, 0));
      body->SetAngularVelocity(0);
    }
    body->SetAwake(true);
    UpdateMass(b);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    b.configured = true;
  }

  // Brings one body in line with its object and components.
  void Sync(Body& b) {
    GameObject& o = *b.object;
    Affine2 m;
    bool shown = o.activeInHierarchy();
    if (shown) {
      m = o.transform().WorldMatrix();
      shown = Finite(m);
    }
    if (!shown) {
      if (b.body && b.body->IsEnabled()) b.body->SetEnabled(false);
      return;
    }
    // Most objects only move; the angle and the body-local shape map are derived again only
    // when the rotation or scale changed.
    float linear[4];
    std::copy(b.linear, b.linear + 4, linear);
    if (m.a != b.seen[0] || m.b != b.seen[1] || m.c != b.seen[2] || m.d != b.seen[3]) {
      // Body angle from the second column, which mirroring in x leaves alone.
      b.angle = (m.c == 0 && m.d == 0) ? std::atan2(m.b, m.a) : std::atan2(-m.c, m.d);
      float cs = std::cos(b.angle), sn = std::sin(b.angle);
      linear[0] = cs * m.a + sn * m.b;
      linear[1] = -sn * m.a + cs * m.b;
      linear[2] = cs * m.c + sn * m.d;
      linear[3] = -sn * m.c + cs * m.d;
      b.seen[0] = m.a, b.seen[1] = m.b, b.seen[2] = m.c, b.seen[3] = m.d;
    }
    float angle = b.angle;
    b2Vec2 pos(m.tx * kToMetres, m.ty * kToMetres);

    bool fresh = false;
    if (!b.body) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = pos;
      def.angle = angle;
      def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
      b.body = world.CreateBody(&def);
      fresh = true;
    } else if (!b.body->IsEnabled()) {
      b.body->SetEnabled(true);
    }

    bool rebuild_all = fresh || !SameLinear(b.linear, linear) || b.layer != o.layer();
    if (rebuild_all) {
      std::copy(linear, linear + 4, b.linear);
      b.layer = o.layer();
    }
    bool fixtures_changed = false;
    for (Shape& s : b.shapes) {
      bool want = s.collider->isActiveAndEnabled();
      if (!want) {
        if (s.built) {
          DestroyFixtures(b, s);
          fixtures_changed = true;
        }
        continue;
      }
      if (s.built && !rebuild_all && s.key == s.collider->ShapeKey()) continue;
      if (s.built) DestroyFixtures(b, s);
      BuildFixtures(b, s);
      fixtures_changed = true;
    }

    bool want_rigid = b.rigid && b.rigid->isActiveAndEnabled();
    if (!b.configured || want_rigid != b.rigid_mode) {
      SetRigidMode(b, want_rigid);
      Configure(b);
    } else if (fixtures_changed) {
      UpdateMass(b);
    }

    if (b.rigid_mode) {
      Rigidbody2D& r = *b.rigid;
      b.body->SetGravityScale(r.gravityScale);
      b.body->SetLinearDamping(std::max(r.drag, 0.0f));
      b.body->SetAngularDamping(std::max(r.angularDrag, 0.0f));
      if (b.body->IsFixedRotation() != r.freezeRotation) b.body->SetFixedRotation(r.freezeRotation);
      // Game code moved the object since physics last did: follow it, keeping the velocity.
      if (b2DistanceSquared(pos, b.written) > kSameSpot * kSameSpot ||
          std::fabs(AngleDelta(angle, b.written_angle)) > 1e-5f) {
        b.body->SetTransform(pos, angle);
        b.body->SetAwake(true);
        b.written = pos;
        b.written_angle = angle;
      }
      if (r.velocity_changed_) {
        b.body->SetLinearVelocity(b2Vec2(r.velocity_.x * kToMetres, r.velocity_.y * kToMetres));
        b.body->SetAngularVelocity(r.angular_velocity_ * kDegToRad);
        b.body->SetAwake(true);
        r.velocity_changed_ = false;
      }
    } else {
      b2Vec2 now = b.body->GetPosition();
      if (now.x != pos.x || now.y != pos.y || b.body->GetAngle() != angle)
        b.body->SetTransform(pos, angle);
      if (b.body->GetLinearVelocity().LengthSquared() > 0) b.body->SetLinearVelocity(b2Vec2(0, 0));
      if (b.body->GetAngularVelocity() != 0) b.body->SetAngularVelocity(0);
    }
  }

  void SyncAll() {
    for (size_t i = 0; i < bodies.size(); ++i) Sync(*bodies[i]);
  }

  // The trigger pairs that overlap now but did not at the previous harvest. A shape rebuilt
  // between two steps ends and begins its contacts again; it still overlaps, so it begins nothing.
  void Harvest(std::vector<Pair>& began) {
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const Pair& p : changed) {
      auto it = overlaps.find(p);
      if (it == overlaps.end()) continue;
      bool now = it->second.fixtures > 0;
      if (now && !it->second.known) began.push_back(p);
      it->second.known = now;
      if (!now) overlaps.erase(it);
    }
    changed.clear();
  }

  // One step. Code-moved bodies stand still during a step, so they sit out the solver (flagged
  // asleep, they join no island and Box2D's per-island work skips them); their contacts are then
  // brought up to date directly, which is all a trigger needs.
  void Step(float h) {
    if (rigid_count > 0) {
      for (auto& bp : bodies)
        if (bp->body && !bp->rigid_mode) bp->body->SetAwake(false);
      world.Step(h, 8, 3);
      for (auto& bp : bodies)
        if (bp->body && !bp->rigid_mode) bp->body->SetAwake(true);
    }
    // The world is ours and not const; Box2D only hands its contact manager out read-only.
    auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
  }

  void WriteBack() {
    for (auto& bp : bodies) {
      Body& b = *bp;
      if (!b.rigid_mode || !b.body || !b.body->IsEnabled()) continue;
      Transform& t = b.object->transform();
      b2Vec2 p = b.body->GetPosition();
      float angle = b.body->GetAngle();
      float z = t.position().z;
      t.SetPosition({p.x * kUnitsPerMetre, p.y * kUnitsPerMetre, z});
      float turn = AngleDelta(angle, b.written_angle);
      if (turn != 0) {
        // Under a mirrored parent a counter-clockwise world turn is a clockwise local one.
        Transform* parent = t.parent();
        float sign = parent && parent->WorldMatrix().Determinant() < 0 ? -1.0f : 1.0f;
        t.localEulerAngles.z += sign * turn * kRadToDeg;
      }
      b.written = p;
      b.written_angle = angle;
      Rigidbody2D& r = *b.rigid;
      b2Vec2 v = b.body->GetLinearVelocity();
      r.velocity_ = {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre};
      r.angular_velocity_ = b.body->GetAngularVelocity() * kRadToDeg;
    }
  }

  Collider2D* Live(uint64_t serial) const {
    auto it = colliders.find(serial);
    if (it == colliders.end()) return nullptr;
    Collider2D* c = it->second;
    return c->isActiveAndEnabled() && !c->gameObject().destroyed() ? c : nullptr;
  }

  static void Notify(GameObject& object, Collider2D& other) {
    const auto& components = object.components();
    size_t n = components.size();  // components added by a callback wait for the next contact
    for (size_t i = 0; i < n; ++i) {
      Component& c = *components[i];
      if (c.isActiveAndEnabled()) c.OnTriggerEnter2D(other);
    }
  }

  void Deliver(const std::vector<Pair>& began) {
    for (const Pair& p : began) {
      Collider2D* a = Live(p.first);
      Collider2D* b = Live(p.second);
      if (!a || !b) continue;
      Notify(a->gameObject(), *b);
      a = Live(p.first);
      b = Live(p.second);
      if (!a || !b) continue;
      Notify(b->gameObject(), *a);
    }
  }

  Body* Find(const Collider2D& c) {
    auto it = by_object.find(c.gameObject().id());
    return it == by_object.end() ? nullptr : it->second;
  }

  float Depth(const Collider2D& c) const { return c.gameObject().transform().position().z; }

  // Unique colliders of the fixtures a query reported, each visible at `p` through the clips.
  template <class Test>
  std::vector<Collider2D*> Query(const b2AABB& box, Layer layer, Test&& test) {
    struct Callback : b2QueryCallback {
      std::vector<b2Fixture*> found;
      bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
      }
    } cb;
    world.QueryAABB(&cb, box);
    std::vector<uint64_t> serials;
    for (b2Fixture* f : cb.found) {
      if (f->GetFilterData().categoryBits != LayerBit(layer)) continue;
      if (test(f)) serials.push_back(f->GetUserData().pointer);
    }
    std::sort(serials.begin(), serials.end());
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    std::vector<Collider2D*> out;
    for (uint64_t s : serials)
      if (Collider2D* c = Live(s)) out.push_back(c);
    return out;
  }

  std::vector<Collider2D*> PointHits(Vec2 point, Layer layer) {
    SyncAll();
    b2Vec2 p(point.x * kToMetres, point.y * kToMetres);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    std::vector<Collider2D*> hits =
        Query(box, layer, [&](b2Fixture* f) { return f->TestPoint(p); });
    std::erase_if(hits, [&](Collider2D* c) { return !InsideClips(c->gameObject(), point); });
    std::vector<std::pair<float, Collider2D*>> by_depth;
    for (Collider2D* c : hits) by_depth.emplace_back(Depth(*c), c);
    std::sort(by_depth.begin(), by_depth.end(), [](auto& x, auto& y) {
      if (x.first != y.first) return x.first < y.first;
      const GameObject& ox = x.second->gameObject();
      const GameObject& oy = y.second->gameObject();
      if (&ox == &oy) return x.second->serial() > y.second->serial();
      return LaterInTree(ox, oy);
    });
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = by_depth[i].second;
    return hits;
  }

  // World point under a screen point for a camera.
  Vec2 ThroughCamera(const Camera& cam, Vec2 screen) const {
    return cam.ScreenToWorld(screen, scene.input().screenSize());
  }

  // Front-most UI collider when a UI camera other than `except` exists.
  Collider2D* UiBlocker(Vec2 screen, const Camera* except) {
    Camera* ui = FindCamera(scene, Layer::UI);
    if (!ui || ui == except) return nullptr;
    std::vector<Collider2D*> hits = PointHits(ThroughCamera(*ui, screen), Layer::UI);
    return hits.empty() ? nullptr : hits.front();
  }
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::BeforeUpdate(float scaled_dt) {
  if (!(scaled_dt > 0)) return;  // time scale 0 freezes contacts too
  Impl& w = *impl_;
  w.SyncAll();
  float dt = std::min(scaled_dt, kMaxFrameStep);
  int steps = static_cast<int>(std::ceil(dt / kMaxSubStep - 1e-4f));
  steps = std::max(steps, 1);
  float h = dt / static_cast<float>(steps);
  std::vector<Impl::Pair> began;
  for (int i = 0; i < steps; ++i) {
    w.Step(h);
    w.Harvest(began);
  }
  w.WriteBack();
  w.Deliver(began);
}

void PhysicsWorld::ObjectRemoved(GameObject& object) {
  auto it = impl_->by_object.find(object.id());
  if (it == impl_->by_object.end()) return;
  Impl::Body& b = *it->second;
  for (auto& s : b.shapes) impl_->colliders.erase(s.serial);
  impl_->DropBody(b);
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x * kUnitsPerMetre, g.y * kUnitsPerMetre};
}

void PhysicsWorld::SetGravity(Vec2 g) {
  impl_->world.SetGravity(b2Vec2(g.x * kToMetres, g.y * kToMetres));
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, Layer layer) {
  Impl& w = *impl_;
  w.SyncAll();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f) * kToMetres;
  b2Transform xf;
  xf.Set(b2Vec2(center.x * kToMetres, center.y * kToMetres), 0);
  b2AABB box;
  circle.ComputeAABB(&box, xf, 0);
  return w.Query(box, layer, [&](b2Fixture* f) {
    return b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform());
  });
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, Layer layer) {
  return impl_->PointHits(point, layer);
}

Collider2D* PhysicsWorld::FrontMostAt(Vec2 screen) {
  if (Collider2D* ui = impl_->UiBlocker(screen, nullptr)) return ui;
  Camera* cam = FindCamera(impl_->scene, Layer::World);
  if (!cam) return nullptr;
  std::vector<Collider2D*> hits =
      impl_->PointHits(impl_->ThroughCamera(*cam, screen), Layer::World);
  return hits.empty() ? nullptr : hits.front();
}

Collider2D* PhysicsWorld::FrontMostThrough(const Camera& camera, Vec2 screen) {
  if (camera.layer == Layer::World)
    if (Collider2D* ui = impl_->UiBlocker(screen, &camera)) return ui;
  std::vector<Collider2D*> hits =
      impl_->PointHits(impl_->ThroughCamera(camera, screen), camera.layer);
  return hits.empty() ? nullptr : hits.front();
}

bool PhysicsWorld::IsFrontMostAt(const Collider2D& collider, Vec2 screen, const Camera* camera) {
  Impl& w = *impl_;
  const Camera* cam = camera ? camera : FindCamera(w.scene, collider.gameObject().layer());
  if (!cam) return false;
  if (cam->layer == Layer::World && w.UiBlocker(screen, cam)) return false;
  std::vector<Collider2D*> hits = w.PointHits(w.ThroughCamera(*cam, screen), cam->layer);
  if (std::find(hits.begin(), hits.end(), &collider) == hits.end()) return false;
  float depth = w.Depth(collider);
  for (Collider2D* other : hits)
    if (&other->gameObject() != &collider.gameObject() && w.Depth(*other) < depth - kFrontTolerance)
      return false;
  return true;
}

bool PhysicsWorld::OverlapPoint(const Collider2D& collider, Vec2 point) {
  std::vector<Collider2D*> hits = impl_->PointHits(point, collider.gameObject().layer());
  return std::find(hits.begin(), hits.end(), &collider) != hits.end();
}

void PhysicsWorld::Add(Collider2D& collider) {
  Impl::Body& b = impl_->BodyFor(collider.gameObject());
  for (auto& s : b.shapes)
    if (s.collider == &collider) return;
  b.shapes.push_back(Impl::Shape{&collider, collider.serial()});
  impl_->colliders[collider.serial()] = &collider;
}

void PhysicsWorld::Remove(Collider2D& collider) {
  impl_->colliders.erase(collider.serial());
  Impl::Body* b = impl_->Find(collider);
  if (!b) return;
  auto it = std::find_if(b->shapes.begin(), b->shapes.end(),
                         [&](auto& s) { return s.collider == &collider; });
  if (it == b->shapes.end()) return;
  if (b->body && it->built) impl_->DestroyFixtures(*b, *it);
  b->shapes.erase(it);
  if (b->body && b->configured) impl_->UpdateMass(*b);
  impl_->DropIfEmpty(*b);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  Impl::Body& b = impl_->BodyFor(body.gameObject());
  if (!b.rigid) b.rigid = &body;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  auto it = impl_->by_object.find(body.gameObject().id());
  if (it == impl_->by_object.end() || it->second->rigid != &body) return;
  Impl::Body& b = *it->second;
  b.rigid = nullptr;
  if (b.body && b.rigid_mode) {
    impl_->SetRigidMode(b, false);
    impl_->Configure(b);  // moved by code from here on, where it stands
  }
  impl_->DropIfEmpty(b);
}

int PhysicsWorld::bodyCount() const {
  return impl_->world.GetBodyCount();
}

int PhysicsWorld::fixtureCount(const Collider2D& collider) const {
  Impl::Body* b = impl_->Find(collider);
  if (!b) return 0;
  for (auto& s : b->shapes)
    if (s.collider == &collider) return static_cast<int>(s.fixtures.size());
  return 0;
}

}  // namespace tolm
