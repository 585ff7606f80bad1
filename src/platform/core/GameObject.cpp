/*
 * Keeps one scene object's tree links, visibility and components in step, and asks the Scene to
 * run hooks when visibility changes. Parent and child links are raw pointers; the Scene holds the
 * objects through shared pointers. Hooks wait until the Scene has committed the object, so a tree
 * can be built quietly first.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace tolm {

ObjectRef::ObjectRef(GameObject* object) {
  // An object already marked destroyed gives an empty reference, while one taken earlier still
  // resolves until the memory goes.
  if (object && !object->destroyed()) ptr_ = object->weak_from_this();
}

ObjectRef OwnerRef(const Component& owner) { return ObjectRef(&owner.gameObject()); }

GameObject::GameObject(Scene& scene, std::string name, uint64_t id)
    : scene_(scene), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(Layer layer) {
  layer_ = layer;
  for (auto* child : children_) child->SetLayer(layer);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  bool was = activeInHierarchy();
  active_self_ = active;
  ++scene_.hierarchy_changes_;
  bool now = activeInHierarchy();
  // Under a hidden parent only the flag changes; before the commit, Commit runs the hooks later.
  if (was == now || !committed_ || removed_) return;
  if (now)
    scene_.OnActivated(*this);
  else
    scene_.OnDeactivated(*this);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++scene_.hierarchy_changes_;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    // For "a/b" the first pass takes "a" among the direct children, the second "b" below it. The
    // first match wins, without backtracking.
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* child : at->children_)
      if (!child->destroyed_ && child->name_ == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  // On a hidden object the component stays asleep until OnActivated reaches it.
  if (committed_ && !removed_ && activeInHierarchy()) scene_.AwakeAndEnable(c);
}

void GameObject::RemoveComponent(Component& c) {
  if (c.removed_ || c.object_ != this) return;
  if (c.awoken_ && c.enabled_ && activeInHierarchy()) c.OnDisable();
  if (c.awoken_) c.OnDestroy();
  scene_.scheduler().CancelInvoke(&c);
  scene_.scheduler().StopRoutines(&c);
  // The component is flagged, not erased, so index loops over components_ stay valid.
  c.removed_ = true;
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  bool answered = false;
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->removed_) answered |= components_[i]->Receive(name, arg);
  return answered;
}

void GameObject::CollectTree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->CollectTree(out);
}

}  // namespace tolm
