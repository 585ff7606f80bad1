#pragma once
// A named, tagged object in a scene tree with a Transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Transform.h"

namespace tolm {

class Scene;

// World objects are seen by the world camera; UI objects by the fixed UI camera drawn on top.
enum class Layer : uint8_t { World, UI };

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name, uint64_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Scene& scene() const { return scene_; }
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  Layer layer() const { return layer_; }
  // Sets the layer of this object and its descendants.
  void SetLayer(Layer layer);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Shown/hidden. Runs OnEnable/OnDisable down the tree for the objects whose visibility changes;
  // hiding stops the routines of those objects.
  void SetActive(bool active);
  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents, keeping the local position (a null parent makes it a root).
  void SetParent(GameObject* parent);
  // A descendant by name, or a path of names "a/b/c"; hidden children count too.
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // The first T on this object or a descendant (hidden ones only when include_hidden).
  template <class T>
  T* GetComponentInChildren(bool include_hidden = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (include_hidden || child->activeSelf())
        if (auto* t = child->GetComponentInChildren<T>(include_hidden)) return t;
    return nullptr;
  }
  // Runs OnDisable/OnDestroy for the component and stops calling it (TextOutline removing itself).
  void RemoveComponent(Component& component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers the message to every component that answers it; false when none does.
  bool SendMessage(std::string_view name, const MessageArg& arg = {});

  // Marked for removal at the end of the frame (or already removed).
  bool destroyed() const { return destroyed_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void CollectTree(std::vector<GameObject*>& out);

  Scene& scene_;
  uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  Layer layer_ = Layer::World;
  Transform transform_;
  bool active_self_ = true;
  bool committed_ = false;  // its Awake/OnEnable hooks have been allowed to run
  bool destroyed_ = false;
  bool removed_ = false;  // taken out of the scene; memory goes at the end of the frame
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
ComponentRef<T>::ComponentRef(T* component)
    : object_(component ? &component->gameObject() : nullptr), component_(component) {}

}  // namespace tolm
