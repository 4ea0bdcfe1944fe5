// Weak handles: an index into a process-wide slot table plus a generation; zero is null.
// A handle reads as empty once its target is destroyed, even if the slot is reused.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/fwd.h"

namespace vorn {

struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

namespace detail {
class SlotTable {
 public:
  SlotTable() : slots_(1) {}  // slot 0 is the null handle
  HandleId add(void* target);
  void remove(HandleId id);
  void* get(HandleId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.target : nullptr;
  }
  size_t liveCount() const { return slots_.size() - 1 - free_.size(); }
  // Bumped by every removal: a target read through a handle is still that handle's while this
  // stands where it stood then (slots are only added to or emptied).
  uint64_t removals() const { return removals_; }

 private:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint64_t removals_ = 0;
};
SlotTable& objectSlots();
SlotTable& componentSlots();
}  // namespace detail

// Weak reference to a GameObject.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* obj);  // NOLINT: implicit like a pointer
  explicit ObjectRef(HandleId id) : id_(id) {}
  GameObject* get() const { return static_cast<GameObject*>(detail::objectSlots().get(id_)); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_; }
  HandleId id() const { return id_; }

 private:
  HandleId id_;
};

// Untyped weak reference to a component (the reflection layer sees this).
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(HandleId id) : id_(id) {}
  Component* getBase() const { return static_cast<Component*>(detail::componentSlots().get(id_)); }
  HandleId id() const { return id_; }
  bool operator==(const RefBase& o) const { return id_ == o.id_; }

 protected:
  HandleId id_;
};

}  // namespace vorn
