#pragma once
// Weak references to scene objects: they read as empty once the object has been destroyed, so a
// fish that died in flight or a sound object removed by name is never touched afterwards.
#include <memory>

namespace tolm {

class GameObject;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: implicit on purpose, like a plain pointer
  GameObject* get() const { return ptr_.lock().get(); }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { ptr_.reset(); }

 private:
  std::weak_ptr<GameObject> ptr_;
};

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component);  // NOLINT
  T* get() const { return object_.get() ? component_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace tolm
