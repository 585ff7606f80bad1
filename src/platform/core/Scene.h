#pragma once
// The running world: its objects, clock, scheduler, random generator, input and systems.
//
// Frame order (Tick): input (filled by the platform before the call); systems' physics step and
// their buffered callbacks; Start of new components, then Update; invocations and routines that
// are due; LateUpdate; objects made during the frame join, destroys happen, a requested scene
// switch happens. Rendering reads the scene after Tick and never changes it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace tolm {

// Scene-wide machinery made on first use (physics world, render lists). Systems see every frame
// before Update and every object removal.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void BeforeUpdate(float /*scaled_dt*/) {}
  virtual void ObjectRemoved(GameObject& /*object*/) {}
};

class Scene {
 public:
  explicit Scene(Services services = {}, uint64_t seed = 1);
  Scene(const Scene&) = delete;
  ~Scene();

  // ---- objects ----
  // A new object (a root, or a child of `parent`). Its Awake/OnEnable run when it is committed:
  // at the end of Instantiate or of a scene build, else when it joins at the end of the frame.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of the template at `path`, named CloneName(path), at a world position and rotation.
  // Null (and one error line) when there is no such template.
  GameObject* Instantiate(std::string_view path, Vec3 position = {}, Vec3 euler = {},
                          GameObject* parent = nullptr);
  // Removes the object and its descendants at the end of the frame, or after `delay` seconds of
  // scaled time.
  void Destroy(GameObject* object, float delay = 0);
  // Keeps the object (a root) alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  // Runs Awake/OnEnable of a freshly built tree now.
  void Commit(GameObject& root);

  // Shown objects only, like a player would find them.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // By name, or by path from a root ("HUD/bottom/upgrade"); shown objects only.
  GameObject* Find(std::string_view name_or_path) const;
  template <class T>
  T* FindComponentWithTag(std::string_view tag) const {
    GameObject* o = FindWithTag(tag);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Every live object, joined or joining, in creation order.
  template <class F>
  void ForEachObject(F&& f) const {
    for (auto& o : objects_)
      if (!o->destroyed_) f(*o);
    for (auto& o : joining_)
      if (!o->destroyed_) f(*o);
  }
  size_t objectCount() const { return objects_.size() + joining_.size(); }
  GameObject* FindById(uint64_t id) const;

  // ---- templates and scenes ----
  Resources& resources() { return resources_; }
  void RegisterScene(std::string name, std::function<void(Scene&)> builder);
  // Loads now when no frame runs, else at the end of the current frame.
  void LoadScene(std::string_view name);
  const std::string& sceneName() const { return scene_name_; }

  // ---- frame ----
  void Tick(float unscaled_dt);
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  const Services& services() const { return services_; }
  Services& services() { return services_; }

  template <class T>
  T& System() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it == systems_.end()) {
      auto made = std::make_unique<T>(*this);
      T& ref = *made;
      system_order_.push_back(&ref);
      systems_.emplace(std::type_index(typeid(T)), std::move(made));
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // A hash of every object's name, visibility and transform; equal seeded runs give equal hashes.
  uint64_t StateHash() const;

 private:
  friend class GameObject;
  friend class Component;
  void OnActivated(GameObject& object);    // became shown in the hierarchy
  void OnDeactivated(GameObject& object);  // became hidden in the hierarchy
  void AwakeAndEnable(Component& c);
  void StartAndUpdate();
  void LateUpdateAll();
  void EndOfFrame();
  void JoinPending();
  void RunDestroys();
  void RemoveTree(GameObject& root);
  void DoLoadScene(const std::string& name);
  template <class F>
  void ForEachLiveComponent(F&& f);

  Services services_;
  Clock clock_;
  Scheduler scheduler_;
  Random random_;
  Input input_;
  Resources resources_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<GameObject>> joining_;
  std::unordered_map<uint64_t, GameObject*> by_id_;
  std::vector<ObjectRef> destroy_queue_;
  std::multimap<double, ObjectRef> delayed_destroys_;
  std::map<std::string, std::function<void(Scene&)>, std::less<>> scene_builders_;
  std::string scene_name_;
  std::string pending_scene_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> system_order_;
  uint64_t next_id_ = 1;
  bool in_frame_ = false;
  // Counts every change of an object's own active flag or parent, so that a frame's walk over
  // the components asks an object again whether it is active only after a call changed one.
  uint64_t hierarchy_changes_ = 0;
  // Set whenever a component may have become live without having started, so that frames
  // without such a component skip the Start walk.
  bool start_pending_ = false;
};

}  // namespace tolm
