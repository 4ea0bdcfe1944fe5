// GameObject: name, tag, layer, activation, a transform and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace vorn {

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();
  static void* operator new(std::size_t size) { return detail::poolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::poolFree(p, size); }

  World& world() const { return *world_; }
  HandleId handleId() const { return id_; }
  ObjectRef ref() const { return ObjectRef(id_); }

  const std::string& name() const { return *name_; }
  void setName(std::string_view n);
  const std::string& tag() const { return tag_; }
  // Tags come from the world's tag table; an unknown tag is logged and left unchanged.
  void setTag(std::string_view tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  // Counts layer changes of every object (physics re-filters its colliders when it moves).
  static uint64_t layerChangeCount();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // Marked for destruction (it goes away at the end of the frame).
  bool destroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // Hierarchy path from the root, "A/B/C".
  std::string path() const;

  // Adds a component; if the object is active (and not being built), onCreate and onEnable
  // run before this returns.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (size_t i = 0; i < transform_.childCount(); ++i)
      if (T* t = transform_.child(i).gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into `out` (cleared first), for a caller that keeps the storage.
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    collectInChildren<T>(out, includeInactive);
  }
  // Self first, then each ancestor.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  // By type name, for scripts and tools.
  Component* getComponent(std::string_view typeName) const;
  using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
  const ComponentList& components() const { return components_; }

  // Kept across scene loads (roots only).
  bool persistent() const { return persistent_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(World& world, std::string_view name);
  void attach(std::unique_ptr<Component> c);
  void propagateActive(bool parentActive);
  void markActive(bool parentActive, std::vector<GameObject*>& changed);
  void runActivationHooks(bool now);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (size_t i = 0; i < transform_.childCount(); ++i)
      transform_.child(i).gameObject().collectInChildren<T>(out, includeInactive);
  }

  // First and on a cache line of its own (the pools' blocks of such sizes start on one): marking
  // a subtree reads only the first line of each transform, and making its matrix three.
  alignas(64) Transform transform_;
  World* world_;
  HandleId id_;
  std::string shortName_;    // a name std::string keeps within itself
  const std::string* name_;  // shortName_, or a long name in the world's name table
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool hooksActive_ = false;  // the state its components last heard of
  bool destroying_ = false;
  bool persistent_ = false;
  ComponentList components_;
};

}  // namespace vorn
