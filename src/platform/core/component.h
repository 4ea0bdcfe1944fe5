// Components: behaviour attached to a GameObject, called by the world at fixed moments.
//
// Lifecycle, in one place:
//  - onCreate runs once, when the object is first active in the hierarchy (at creation, or at
//    its first activation); objects built by a template or scene builder get it only after the
//    builder returns, so it sees the values the builder set. onEnable follows when enabled.
//  - start runs once, at the start of the next frame (step 2), before the first update.
//  - update / lateUpdate / fixedUpdate / trigger hooks reach only started (update passes) or
//    created (trigger and particle hooks) components that are enabled on active objects, and
//    are checked at the moment of the call: a component disabled mid-frame gets nothing more.
//  - Anything may be created, activated or destroyed from any hook. Destruction is deferred to
//    the end of the frame (onDisable, then onDestroy); new components wait for the next start.
//  - Delayed calls and routines belong to their component: routines stop when its object goes
//    inactive or is destroyed; delayed calls are dropped when the component is destroyed.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <string_view>

#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/core/pool.h"
#include "platform/core/reflect.h"

namespace vorn {

// Typed weak reference to a component.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(const T* c) : RefBase(c ? c->handleId() : HandleId{}) {}  // NOLINT: implicit like a pointer
  // From an untyped reference already known to point at a T (or at nothing).
  explicit Ref(const RefBase& r) : RefBase(r.id()) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& o) : RefBase(o.id()) {}  // NOLINT
  T* get() const { return static_cast<T*>(getBase()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return getBase() != nullptr; }
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
};

// The per-frame hooks a component type overrides (the frame passes and the visibility stage's
// reports call only those).
enum FrameHook : uint8_t {
  kHookUpdate = 1,
  kHookLateUpdate = 2,
  kHookFixedUpdate = 4,
  kHookOnGui = 8,
  kHookVisibility = 16,  // onBecameVisible or onBecameInvisible
  kAllFrameHooks = 31,
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual std::string_view typeName() const = 0;

  // Pooled: sized delete gets the dynamic size through the virtual destructor.
  static void* operator new(std::size_t size) { return detail::poolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::poolFree(p, size); }

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, on an object active in the hierarchy, created and not destroyed.
  bool isActiveAndEnabled() const { return live_; }
  bool started() const { return started_; }
  bool created() const { return created_; }
  bool destroyed() const { return destroyed_; }
  HandleId handleId() const { return id_; }
  // Whether the type has onBecameVisible or onBecameInvisible of its own (frameHooks()).
  bool hearsVisibility() const { return hooks_ & kHookVisibility; }

  // Hooks (see the lifecycle above).
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onParticleHit(GameObject& /*system*/) {}
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  virtual void onGui() {}
  virtual void onDestroy() {}

  // Fields and operations by name; call the base first in subclasses of a component.
  virtual void reflect(Reflector&) {}
  // Which of update, lateUpdate, fixedUpdate, onGui and the visibility hooks the type overrides
  // (VORN_COMPONENT answers it), so a city of renderers and colliders costs the frame passes
  // nothing.
  virtual uint8_t frameHooks() const { return kAllFrameHooks; }

  // Calls the operation `op` (listed in reflect) after `delay` scaled seconds.
  void invoke(std::string_view op, float delay);
  void cancelInvoke(std::string_view op = {});
  bool isInvoking(std::string_view op = {}) const;
  // Runs `r` at once up to its first wait; it is stopped with this component's object.
  RoutineHandle startRoutine(Routine r);
  void stopRoutine(RoutineHandle h);
  void stopAllRoutines();

 private:
  friend class GameObject;
  friend class World;
  void refreshLive();

  GameObject* object_ = nullptr;
  HandleId id_;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
  uint8_t hooks_ = kAllFrameHooks;
};

namespace detail {
// Whether a hook found on a component type is its own (or a base's other than Component's).
template <class F>
constexpr bool overridesHook(F) {
  return !std::is_same_v<F, void (Component::*)()>;
}
}  // namespace detail

}  // namespace vorn

// Declares a component's type name and which frame hooks it has; put it first in the class body
// of every concrete component type (one without it would pass for its base, hooks and all).
#define VORN_COMPONENT(T)                                                                   \
 public:                                                                                    \
  static constexpr std::string_view kTypeName = #T;                                         \
  std::string_view typeName() const override { return kTypeName; }                           \
  uint8_t frameHooks() const override {                                                     \
    using namespace ::vorn;                                                                 \
    return static_cast<uint8_t>((detail::overridesHook(&T::update) ? kHookUpdate : 0) |      \
                                (detail::overridesHook(&T::lateUpdate) ? kHookLateUpdate : 0) | \
                                (detail::overridesHook(&T::fixedUpdate) ? kHookFixedUpdate : 0) | \
                                (detail::overridesHook(&T::onGui) ? kHookOnGui : 0) |        \
                                (detail::overridesHook(&T::onBecameVisible) ||                \
                                         detail::overridesHook(&T::onBecameInvisible)         \
                                     ? kHookVisibility                                        \
                                     : 0));                                                   \
  }                                                                                         \
                                                                                            \
 private:
