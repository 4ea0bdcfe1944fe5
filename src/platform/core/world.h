// The world: every object of the running scene, time, and the frame, run as one pipeline:
//
//   1. FrameStart stage (platform events -> input, UI pointer events, queued callbacks)
//   2. start() of components that have not started
//   3. physics steps, fixed 0.02 s from accumulated scaled time: fixedUpdate of all, then the
//      PhysicsStep stage (one simulation step, then trigger reports)
//   4. update() of all
//   5. delayed calls, then routines whose wait is over; delayed destructions come due
//   6. Animation stage (animators advance, animation events)
//   7. lateUpdate() of all, then the AfterLateUpdate stage (particles)
//   8. Visibility stage (camera visibility reports)
//   9. Render stage, then onGui() of all, then the AfterGui stage
//  10. routines waiting for the end of the frame; destroyed objects go away; a scene load
//      asked for during the frame happens now
// A scene load (at the end of a frame, or at once) runs the SceneLoad stage after the old
// scene is gone and before the new one is built: services drop what belonged to the old one.
//
// Modules (physics, animation, ...) plug into the stages and live as services of the world.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/component.h"
#include "platform/core/name_table.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scratch.h"
#include "platform/core/string_hash.h"
#include "platform/core/tags.h"
#include "platform/core/time.h"

namespace vorn {

enum class Stage { FrameStart, PhysicsStep, Animation, AfterLateUpdate, Visibility, Render, AfterGui, SceneLoad, kCount };

using TemplateBuilder = std::function<GameObject&(World&)>;
using SceneBuilder = std::function<void(World&)>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  // A new active root object (or child of `parent`). Its components get their hooks as they
  // are added, unless a template or scene is being built.
  GameObject& createObject(std::string_view name, Transform* parent = nullptr);
  // Marks the object (and its subtree) for destruction at the end of this frame, or after
  // `delay` scaled seconds.
  void destroy(GameObject& obj, float delay = 0.0f);
  void destroy(Component& c);
  // Keeps a root object across scene loads.
  void dontDestroyOnLoad(GameObject& obj);
  const ObjectList& roots() const { return roots_; }
  size_t objectCount() const { return objectCount_; }
  // Changes whenever an object is added, removed, re-parented or moved among its siblings: what
  // visit() walks, and in what order, stays the same while this does.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // The watchers at or below each watched transform moved since the last call, added to `out`
  // (one may come more than once). One reader: the physics, before each step and query.
  void takeMovedWatchers(std::vector<TransformWatcher*>& out);

  // --- finding (hierarchy order, depth first) ---
  GameObject* find(std::string_view name) const;  // first active object with the name
  GameObject* findWithTag(std::string_view tag) const;  // first active with the tag
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Each active object with the tag, walked in place (what a frame asks for makes no list);
  // `fn` returns false to stop. `fn` may destroy the object it is given.
  template <class F>
  void forEachWithTag(std::string_view tag, F&& fn) const {
    visit([&tag, &fn](GameObject& o) { return !(o.activeInHierarchy() && o.tag() == tag) || fn(o); });
  }
  // Script paths: "A/B/C" from a root, "#Tag", or a bare name (active objects first).
  GameObject* findPath(std::string_view path) const;
  template <class T>
  T* findComponent() const {
    T* found = nullptr;
    visit([&](GameObject& o) {
      if (!found && o.activeInHierarchy()) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Depth-first over every object; `fn` returns false to stop. In the header so the walks over
  // a city of thousands call `fn` directly rather than through a std::function.
  template <class F>
  void visit(F&& fn) const {
    // Explicit stack: deep hierarchies must not blow the call stack.
    Scratch<GameObject*> stackList(visitStack_);
    std::vector<GameObject*>& stack = *stackList;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!fn(*o)) return;
      auto& ch = o->transform_.children_;
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
  }

  // --- templates and resources ---
  void registerTemplate(std::string name, TemplateBuilder builder);
  bool hasTemplate(std::string_view name) const;
  // Builds a fresh copy at the given placement (hooks run once the builder is done).
  // nullptr and a log line for an unknown template.
  GameObject* instantiate(std::string_view name, const Vec3& position = {}, const Quat& rotation = math::kIdentity,
                          Transform* parent = nullptr);
  // Any shared resource by type and path (clips, textures, controllers...). An asset added
  // this way stays for the life of the world.
  template <class T>
  void addAsset(const std::string& path, std::shared_ptr<T> asset) {
    assets_[{std::type_index(typeid(T)), path}] = {std::move(asset), nullptr};
  }
  // A resource loaded by path: `load` makes it at its first use; once nothing but the world
  // holds it, releaseUnusedResources frees it and its next use loads it afresh.
  template <class T>
  void addAssetLoader(const std::string& path, std::function<std::shared_ptr<T>()> load) {
    assets_[{std::type_index(typeid(T)), path}] = {nullptr, [load = std::move(load)] { return std::shared_ptr<void>(load()); }};
  }
  // Whether an asset was added or a loader registered under the path (nothing is loaded).
  template <class T>
  bool hasAsset(const std::string& path) const {
    return assets_.count({std::type_index(typeid(T)), path}) != 0;
  }
  // nullptr when nothing was added or registered under the path.
  template <class T>
  std::shared_ptr<T> asset(std::string_view path) const {
    auto it = assets_.find(AssetKeyView{std::type_index(typeid(T)), path});  // no key copied
    if (it == assets_.end()) return nullptr;
    AssetEntry& e = it->second;
    if (!e.value && e.load) e.value = e.load();
    return std::static_pointer_cast<T>(e.value);
  }

  // --- releasing resources that nothing uses any more ---
  // A module's cache of resources made from the world's (GPU textures, mixer buffers): how
  // many it holds, and freeing those no live object uses (returns how many it freed).
  struct ResourceCache {
    std::string kind;
    std::function<size_t()> count;
    std::function<size_t()> releaseUnused;
  };
  int addResourceCache(ResourceCache cache);
  void removeResourceCache(int id);
  // Frees every loaded asset that nothing but the world holds, then what each cache holds for
  // nothing; returns how many went. A scene load runs it once the new scene is built.
  size_t releaseUnusedResources();
  // Live resources by kind: "assets" (loaded), "templates" (registered), then each cache's.
  std::vector<std::pair<std::string, size_t>> liveResources() const;
  size_t liveResourceCount() const;

  // --- scenes ---
  void registerScene(std::string name, SceneBuilder builder);
  // Loads at the end of the current frame; false (and a log line) for an unknown scene.
  bool loadScene(std::string_view name);
  // Builds a scene at once (start-up, tests).
  bool loadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // Runs `build` with hooks held until it returns (what templates and scenes use).
  // A build that throws still ends its scope; objects it marked for destruction get no hooks.
  template <class F>
  void buildScope(F&& build) {
    struct Scope {
      World& w;
      ~Scope() {
        if (--w.buildDepth_ == 0) w.releaseHeld();
      }
    } scope{*this};
    ++buildDepth_;
    build();
  }

  // --- time and the frame ---
  const Time& time() const { return time_; }
  void setTimeScale(float s);
  float timeScale() const { return time_.timeScale; }
  // Runs one frame of `realDt` unscaled seconds.
  void step(float realDt);
  // A gate holds whole frames (a full-screen ad covering the game, as on a phone): when any
  // gate returns true for a frame, that frame runs only the Render stage and the game does
  // not advance. Gates see the frame's real time so their own clocks can run.
  using FrameGate = std::function<bool(float realDt)>;
  void addFrameGate(FrameGate gate) { gates_.push_back(std::move(gate)); }
  // Frames held by a gate so far, and whether the last frame was one.
  uint64_t heldFrames() const { return heldFrames_; }
  bool holding() const { return holding_; }

  // --- modules ---
  using StageFn = std::function<void(World&)>;
  // Runs `fn` at `stage`, lower `order` first. The id removes it again.
  int onStage(Stage stage, int order, StageFn fn);
  void removeStage(int id);
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& addService(std::shared_ptr<T> s) {
    T& ref = *s;
    services_[std::type_index(typeid(T))] = std::move(s);
    return ref;
  }

  // Extra top-level sections of the state dump ("audio", "saveStore", ...), written by the
  // module that owns them. Registering a name again replaces the writer.
  using DumpFn = std::function<void(nlohmann::json& out)>;
  void addDumpSection(std::string name, DumpFn fn);
  const std::vector<std::pair<std::string, DumpFn>>& dumpSections() const { return dumpSections_; }

  TagTable& tags() { return tags_; }
  const TagTable& tags() const { return tags_; }
  LayerTable& layers() { return layers_; }
  const LayerTable& layers() const { return layers_; }

  // Deferred work of components (used by Component::invoke and startRoutine).
  void invoke(Component& c, std::string_view op, float delay);
  void cancelInvoke(const Component& c, std::string_view op);
  bool isInvoking(const Component& c, std::string_view op) const;
  RoutineHandle startRoutine(Component& c, Routine r);
  void stopRoutine(RoutineHandle h);
  void stopRoutines(const Component& c);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  struct Invocation {
    RefBase target;
    std::string op;
    double due;
    uint64_t seq;
  };
  struct RoutineEntry : Pooled {
    uint64_t id;
    RefBase owner;
    Routine routine;
    double due;            // for Seconds
    uint64_t frame;        // frame it last waited in (for NextFrame)
    bool stopped = false;
  };
  struct StageEntry {
    int id;
    int order;
    StageFn fn;
  };
  struct AssetKey {
    std::type_index type;
    std::string path;
    bool operator==(const AssetKey&) const = default;
  };
  struct AssetEntry {
    std::shared_ptr<void> value;
    std::function<std::shared_ptr<void>()> load;  // empty: added for good
  };
  struct AssetKeyView {
    std::type_index type;
    std::string_view path;
  };
  struct AssetKeyHash {
    using is_transparent = void;
    size_t operator()(const AssetKey& k) const { return (*this)(AssetKeyView{k.type, k.path}); }
    size_t operator()(const AssetKeyView& k) const { return k.type.hash_code() ^ std::hash<std::string_view>()(k.path); }
  };
  struct AssetKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.type == b.type && std::string_view(a.path) == std::string_view(b.path);
    }
  };

  void runStage(Stage s);
  void runStarts();
  void runPhysics();
  template <class Hook>
  void forEachLive(uint8_t which, Hook hook, bool needStarted);
  void runInvocations();
  void runRoutines(bool endOfFrame);
  bool routineReady(const RoutineEntry& e, bool endOfFrame) const;
  void advanceRoutine(RoutineEntry& e);
  void flushDestroyed();
  void releaseObject(GameObject& obj);
  void buildScene(std::string_view name);
  void registerComponent(Component& c);
  void componentBecameLive(Component& c);
  void activateComponent(Component& c);
  void deactivateComponent(Component& c);
  bool building() const { return buildDepth_ > 0; }
  void releaseHeld();
  NameTable names_;  // first, so that it outlives every object naming into it
  Time time_;
  std::vector<Transform*> movedTransforms_;  // watched ones, each once; outlives every object
  ObjectList roots_;
  size_t objectCount_ = 0;
  uint64_t hierarchyVersion_ = 0;
  std::vector<Component*> components_;  // creation order, the frame's iteration list (those with frame hooks)
  std::vector<Component*> toStart_;
  std::vector<Component*> heldDuringBuild_;
  std::vector<GameObject*> toDestroy_;
  std::vector<Component*> componentsToDestroy_;
  // Working storage of the frame's passes, kept between frames.
  mutable std::vector<GameObject*> visitStack_;
  std::vector<GameObject*> activeChanged_;  // GameObject::propagateActive's list
  std::vector<Component*> startsHome_, heldHome_;
  struct FlushStorage {
    std::vector<ObjectRef> batch;
    std::vector<Component*> comps;
    std::vector<GameObject*> tops;
    std::vector<Transform*> parents;
  } flush_;
  int buildDepth_ = 0;
  std::vector<Invocation> invocations_;
  std::vector<Invocation> dueInvocations_;  // storage of runInvocations(), kept between frames
  uint64_t invocationSeq_ = 0;
  std::vector<std::pair<ObjectRef, double>> delayedDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t routineSeq_ = 0;
  std::vector<StageEntry> stages_[static_cast<int>(Stage::kCount)];
  int stageSeq_ = 0;
  std::unordered_map<std::string, TemplateBuilder, StringHash, std::equal_to<>> templates_;
  std::unordered_map<std::string, SceneBuilder, StringHash, std::equal_to<>> scenes_;
  mutable std::unordered_map<AssetKey, AssetEntry, AssetKeyHash, AssetKeyEqual> assets_;  // loaded on first use
  std::vector<std::pair<int, ResourceCache>> resourceCaches_;
  int resourceCacheSeq_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::pair<std::string, DumpFn>> dumpSections_;
  std::vector<FrameGate> gates_;
  uint64_t heldFrames_ = 0;
  bool holding_ = false;
  std::string sceneName_;
  std::string pendingScene_;
  TagTable tags_;
  LayerTable layers_;
};

}  // namespace vorn
