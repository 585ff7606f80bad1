/*
 * Owns the objects and drives them through their life. CreateObject puts an object in joining_,
 * Commit wakes it, and JoinPending moves it to objects_, where the frame walks reach it. Destroy
 * marks a whole tree and queues it; RunDestroys then runs the closing hooks and drops the shared
 * pointers. in_frame_ decides whether destroys and scene loads happen at once or wait for
 * EndOfFrame, which keeps the lists from shrinking under a walk.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace tolm {

Scene::Scene(Services services, uint64_t seed) : services_(services), random_(seed) {}

Scene::~Scene() {
  in_frame_ = true;  // mark everything first; RunDestroys below removes it in one pass
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyed_) Destroy(o.get());
  for (auto& o : joining_)
    if (!o->parent_ && !o->destroyed_) Destroy(o.get());
  RunDestroys();
}

// ---- objects ----

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name), next_id_++);
  GameObject& ref = *object;
  by_id_[ref.id_] = &ref;
  if (parent) {
    ref.SetParent(parent);
    // The layer is copied once, at creation; a later SetParent leaves it as it is.
    ref.layer_ = parent->layer_;
  }
  joining_.push_back(std::move(object));
  return ref;
}

GameObject* Scene::Instantiate(std::string_view path, Vec3 position, Vec3 euler,
                               GameObject* parent) {
  const Resources::Factory* factory = resources_.Find(path);
  if (!factory) {
    LogError("no object template '{}'", path);
    return nullptr;
  }
  GameObject& object = (*factory)(*this);
  object.SetName(CloneName(path));
  if (parent) object.SetParent(parent);
  object.transform().SetPosition(position);
  object.transform().localEulerAngles = euler;
  // Committing last lets Awake see the final name, parent and position. The object may still sit
  // in joining_, so its Start waits until it has joined.
  Commit(object);
  return &object;
}

void Scene::Commit(GameObject& root) {
  std::vector<GameObject*> tree;
  root.CollectTree(tree);
  std::vector<GameObject*> fresh;
  for (auto* o : tree)
    if (!o->committed_) {
      // The whole tree is marked before any hook runs, so a component that an Awake adds to a
      // shown object further down is woken by Attach at once. A second Commit finds nothing fresh.
      o->committed_ = true;
      fresh.push_back(o);
    }
  for (auto* o : fresh) {
    // A hidden object stays committed but asleep; OnActivated wakes it when it is first shown.
    if (o->removed_ || !o->activeInHierarchy()) continue;
    // Components added by an Awake here were woken by Attach already.
    size_t n = o->components_.size();
    for (size_t i = 0; i < n; ++i) AwakeAndEnable(*o->components_[i]);
  }
}

void Scene::AwakeAndEnable(Component& c) {
  if (c.removed_) return;
  start_pending_ = true;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake runs once, OnEnable on each showing. The conditions are read after Awake because Awake
  // may remove or disable the component or hide its object.
  if (c.enabled_ && !c.removed_ && c.object_->activeInHierarchy()) c.OnEnable();
}

void Scene::OnActivated(GameObject& object) {
  std::vector<GameObject*> tree;
  object.CollectTree(tree);
  for (auto* o : tree) {
    if (o->removed_ || !o->committed_ || !o->activeInHierarchy()) continue;
    size_t n = o->components_.size();
    for (size_t i = 0; i < n; ++i) AwakeAndEnable(*o->components_[i]);
  }
}

void Scene::OnDeactivated(GameObject& object) {
  std::vector<GameObject*> tree;
  object.CollectTree(tree);
  for (auto* o : tree) {
    if (o->removed_ || !o->committed_) continue;
    if (o != &object && !o->active_self_) continue;  // was already hidden
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.removed_) continue;
      // Hiding stops routines, even those of disabled components, but leaves pending invocations
      // alone; RemoveTree and RemoveComponent cancel those.
      scheduler_.StopRoutines(&c);
      if (c.awoken_ && c.enabled_) c.OnDisable();
    }
  }
}

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay > 0) {
    // The object is not marked yet, so it stays findable until the time comes. The weak reference
    // reads as empty if it is gone by then.
    delayed_destroys_.emplace(clock_.timeAsDouble() + delay, ObjectRef(object));
    return;
  }
  std::vector<GameObject*> tree;
  object->CollectTree(tree);
  // This must come before the marking loop: ObjectRef gives an empty reference for a destroyed
  // object, and the queue entry would then remove nothing.
  ObjectRef ref(object);
  for (auto* o : tree) o->destroyed_ = true;
  destroy_queue_.push_back(ref);
  if (!in_frame_) RunDestroys();
}

void Scene::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  // The flag goes on the root because DoLoadScene tests only roots, and a kept root keeps its
  // descendants.
  object->persistent_ = true;
}

void Scene::RemoveTree(GameObject& root) {
  std::vector<GameObject*> tree;
  root.CollectTree(tree);
  std::reverse(tree.begin(), tree.end());  // children before their parents
  for (auto* o : tree) {
    if (o->removed_) continue;
    // Visibility is read while the parent links are still in place, so OnDisable goes only to
    // objects that were shown.
    bool shown = o->committed_ && o->activeInHierarchy();
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.removed_) continue;
      if (shown && c.awoken_ && c.enabled_) c.OnDisable();
      if (c.awoken_) c.OnDestroy();
      scheduler_.CancelInvoke(&c);
      scheduler_.StopRoutines(&c);
    }
    for (auto* s : system_order_) s->ObjectRemoved(*o);
    o->removed_ = true;
    o->destroyed_ = true;
    by_id_.erase(o->id_);
  }
  // Detaching the root keeps a surviving parent from holding a pointer to freed memory. Links
  // inside the tree can stay, since all of it is removed together.
  root.SetParent(nullptr);
}

void Scene::RunDestroys() {
  double now = clock_.timeAsDouble();
  // The small tolerance absorbs rounding: a destroy due at 2.0 also runs when the clock reads
  // 1.9999995.
  while (!delayed_destroys_.empty() && delayed_destroys_.begin()->first <= now + 1e-6) {
    ObjectRef ref = delayed_destroys_.begin()->second;
    delayed_destroys_.erase(delayed_destroys_.begin());
    if (GameObject* o = ref.get()) {
      std::vector<GameObject*> tree;
      o->CollectTree(tree);
      for (auto* t : tree) t->destroyed_ = true;
      destroy_queue_.push_back(ref);
    }
  }
  bool removed_any = false;
  // An OnDestroy hook may queue further objects, so the loop runs until the queue is empty. A
  // queued child that already went with its parent's tree is skipped by the removed_ test.
  while (!destroy_queue_.empty()) {
    ObjectRef ref = destroy_queue_.front();
    destroy_queue_.erase(destroy_queue_.begin());
    if (GameObject* o = ref.get(); o && !o->removed_) {
      RemoveTree(*o);
      removed_any = true;
    }
  }
  if (!removed_any) return;
  auto gone = [](const std::shared_ptr<GameObject>& o) { return o->removed_; };
  // RemoveTree only flags the objects; dropping the shared pointers here lets their memory go.
  std::erase_if(objects_, gone);
  std::erase_if(joining_, gone);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  auto visit = [&](const std::vector<std::shared_ptr<GameObject>>& list) {
    for (auto& o : list)
      if (!found && !o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) found = o.get();
  };
  visit(objects_);
  visit(joining_);
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& o) {
    if (o.tag_ == tag && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

GameObject* Scene::Find(std::string_view name_or_path) const {
  auto slash = name_or_path.find('/');
  std::string_view first = name_or_path.substr(0, slash);
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (found || o.name_ != first || !o.activeInHierarchy()) return;
    if (slash == std::string_view::npos) {
      found = &o;
    } else if (!o.parent_) {
      // For "HUD/bottom/upgrade" the root must be named "HUD" and FindChild gets "bottom/upgrade".
      // If that fails, the next root of the same name is tried. A name without a slash matches at
      // any depth.
      GameObject* child = o.FindChild(name_or_path.substr(slash + 1));
      if (child && child->activeInHierarchy()) found = child;
    }
  });
  return found;
}

GameObject* Scene::FindById(uint64_t id) const {
  auto it = by_id_.find(id);
  // The id stays in the map until RemoveTree, so an object waiting for removal has to be filtered
  // out here.
  return it == by_id_.end() || it->second->destroyed_ ? nullptr : it->second;
}

// ---- scenes ----

void Scene::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
  scene_builders_[std::move(name)] = std::move(builder);
}

void Scene::LoadScene(std::string_view name) {
  if (in_frame_)
    pending_scene_ = std::string(name);
  else
    DoLoadScene(std::string(name));
}

void Scene::DoLoadScene(const std::string& name) {
  auto it = scene_builders_.find(name);
  if (it == scene_builders_.end()) {
    LogError("no scene named '{}'", name);
    return;
  }
  std::vector<GameObject*> roots;
  ForEachObject([&](GameObject& o) {
    if (!o.parent_ && !o.persistent_) roots.push_back(&o);
  });
  bool was_in_frame = in_frame_;
  // Raising the flag makes Destroy only queue the roots, so none is freed while this list still
  // points to it.
  in_frame_ = true;
  for (auto* r : roots) Destroy(r);
  in_frame_ = was_in_frame;
  RunDestroys();
  scene_name_ = name;
  it->second(*this);
  // Joining now means the new scene's Awake hooks have run before the load returns.
  JoinPending();
}

// ---- frame ----

template <class F>
void Scene::ForEachLiveComponent(F&& f) {
  size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject& o = *objects_[i];
    if (o.destroyed_ || !o.activeInHierarchy()) continue;
    // The size is read again each time, so a component added during the walk is visited too.
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      const uint64_t changes = hierarchy_changes_;
      if (!c.removed_ && c.enabled_ && c.awoken_) f(c);
      // A call may destroy or hide its own object; the object's remaining components are then
      // skipped.
      if (o.destroyed_) break;
      if (changes != hierarchy_changes_ && !o.activeInHierarchy()) break;
    }
  }
}

void Scene::StartAndUpdate() {
  if (start_pending_) {
    start_pending_ = false;  // a Start that wakes another component sets it again
    ForEachLiveComponent([](Component& c) {
      if (!c.started_) {
        c.started_ = true;
        c.Start();
      }
    });
  }
  ForEachLiveComponent([](Component& c) {
    // A component woken after its turn in the Start walk is not started yet, so its first Update
    // comes in a later frame, after its Start.
    if (c.started_) c.Update();
  });
}

void Scene::LateUpdateAll() {
  ForEachLiveComponent([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Scene::JoinPending() {
  // The batch joins before it is committed, so that Awake can find its neighbours by tag.
  while (!joining_.empty()) {
    start_pending_ = true;  // committed earlier, their components start once they are walked
    size_t first = objects_.size();
    for (auto& o : joining_)
      if (!o->removed_) objects_.push_back(std::move(o));
    joining_.clear();
    // Objects already committed through an ancestor's tree are skipped. Those an Awake creates
    // land in joining_, and the outer loop takes them in another round.
    for (size_t i = first; i < objects_.size(); ++i)
      if (!objects_[i]->committed_ && !objects_[i]->removed_) Commit(*objects_[i]);
  }
}

void Scene::EndOfFrame() {
  // Joining comes before the destroys, so a shown object created and destroyed within one frame
  // still gets Awake before OnDestroy.
  JoinPending();
  RunDestroys();
  if (!pending_scene_.empty()) {
    // The request is cleared before loading, so a LoadScene call made by the builder is kept for
    // the end of the next frame.
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    DoLoadScene(name);
  }
}

void Scene::Tick(float unscaled_dt) {
  in_frame_ = true;
  clock_.BeginFrame(unscaled_dt);
  JoinPending();  // objects made between frames join before this one
  for (auto* s : system_order_) s->BeforeUpdate(clock_.deltaTime());
  StartAndUpdate();
  scheduler_.Tick(clock_.timeAsDouble(), clock_.frameCount());
  LateUpdateAll();
  EndOfFrame();
  input_.EndFrame();
  in_frame_ = false;
}

void Scene::NotifyFocus(bool focused) {
  // Notifications also reach components that are awake but not yet started, unlike Update.
  ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Scene::NotifyPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}
void Scene::NotifyQuit() {
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

uint64_t Scene::StateHash() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    // Each byte is folded in by xor and multiply, so the order of objects matters too. Raw bytes
    // are used: 0.0 and -0.0 compare equal but hash differently. Tags and component state are not
    // covered.
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  ForEachObject([&](GameObject& o) {
    mix(o.name_.data(), o.name_.size());
    bool active = o.activeInHierarchy();
    mix(&active, sizeof active);
    const Transform& t = o.transform();
    mix(&t.localPosition, sizeof t.localPosition);
    mix(&t.localEulerAngles, sizeof t.localEulerAngles);
    mix(&t.localScale, sizeof t.localScale);
  });
  return h;
}

}  // namespace tolm
