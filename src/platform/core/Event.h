#pragma once
// A multicast callback list. Handlers added with an owner are skipped once the owner's object is
// gone, so a destroyed listener is never called.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace tolm {

class Component;
ObjectRef OwnerRef(const Component& owner);

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler; returns its id for Unsubscribe.
  int Subscribe(Handler handler) { return Add(ObjectRef{}, false, std::move(handler)); }
  int Subscribe(const Component& owner, Handler handler) {
    return Add(OwnerRef(owner), true, std::move(handler));
  }
  void Unsubscribe(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.removed = true;
  }
  bool HasSubscribers() const {
    for (auto& e : entries_)
      if (e.Live()) return true;
    return false;
  }
  // Calls every live handler in subscription order; handlers added meanwhile wait for the next call.
  void Invoke(Args... args) {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
      if (entries_[i].Live()) entries_[i].handler(args...);
    Compact();
  }

 private:
  struct Entry {
    int id;
    ObjectRef owner;
    bool owned;
    bool removed = false;
    Handler handler;
    bool Live() const { return !removed && (!owned || owner); }
  };
  int Add(ObjectRef owner, bool owned, Handler h) {
    entries_.push_back(Entry{next_id_, owner, owned, false, std::move(h)});
    return next_id_++;
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
  }
  std::vector<Entry> entries_;
  int next_id_ = 1;
};

}  // namespace tolm
