/*
 * Carries objects and components from creation to destruction and runs the passes of a frame over
 * them. Activating a component calls onCreate once, then onEnable, and queues start() for the next
 * start pass; while a template or scene is being built, activation is held back until the
 * outermost build ends. Destruction only marks and queues: flushDestroyed() calls the hooks and
 * frees the memory, at the end of a frame, in a scene change and in the destructor. Invocations,
 * routines and delayed destructions hold handles, as their targets may die first, and are timed by
 * the scaled clock time_.time.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/scratch.h"

namespace vorn {
namespace {
// Frame times arrive as floats; a wait of 0.1 s over five 0.02 s frames must end on the fifth.
constexpr double kTimeSlack = 1e-6;
}  // namespace

World::World() {
  // Room for a wave of cars leaving or a gang falling at once, so destruction's lists do not
  // grow in the middle of play.
  constexpr size_t kDestroyRoom = 128;
  toDestroy_.reserve(kDestroyRoom);
  componentsToDestroy_.reserve(kDestroyRoom);
  delayedDestroys_.reserve(kDestroyRoom);
  flush_.batch.reserve(kDestroyRoom);
  flush_.comps.reserve(kDestroyRoom);
  flush_.tops.reserve(kDestroyRoom);
  flush_.parents.reserve(kDestroyRoom);
}

World::~World() {
  // Objects go first (their onDestroy may still talk to services), then everything else.
  for (auto& r : roots_) r->persistent_ = false;
  // destroy() only queues here, so roots_ does not change under this loop; flushDestroyed() edits
  // it afterwards.
  for (auto& r : roots_) destroy(*r);
  flushDestroyed();
  routines_.clear();
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string_view name, Transform* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, name));
  // Taken before the move below: the object keeps its heap address when its owning pointer goes
  // into a list.
  GameObject& ref = *obj;
  ++objectCount_;
  ++hierarchyVersion_;
  if (parent) {
    ref.transform_.parent_ = parent;
    parent->children_.push_back(std::move(obj));
    // A child of an inactive parent starts inactive too, so components added to it get no onCreate
    // until it becomes active.
    ref.activeInHierarchy_ = ref.hooksActive_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(std::move(obj));
    ref.activeInHierarchy_ = ref.hooksActive_ = true;
  }
  return ref;
}

// Caches the component's hook mask, then activates it, holds it for the end of a build, or, on an
// inactive object, leaves it until the object is activated.
void World::registerComponent(Component& c) {
  c.hooks_ = c.frameHooks();
  // With the visibility bit masked out, a component that has only that hook gives 0 and stays off
  // the list, so the frame passes do not walk it.
  if (c.hooks_ & ~kHookVisibility) components_.push_back(&c);  // the frame passes' list
  if (building())
    heldDuringBuild_.push_back(&c);
  else if (c.gameObject().activeInHierarchy())
    activateComponent(c);
}

// Runs at first activation and at later ones. onCreate comes once in a component's life, onEnable
// with each activation that leaves it live, and start() is queued only while it has not started.
void World::activateComponent(Component& c) {
  if (c.destroyed_) return;
  if (building()) {
    heldDuringBuild_.push_back(&c);
    return;
  }
  if (!c.created_) {
    // Set before the call, so an activation that onCreate itself causes does not run onCreate a
    // second time.
    c.created_ = true;
    c.onCreate();
    if (!c.gameObject().activeInHierarchy()) return;  // onCreate may deactivate its object
  }
  c.refreshLive();
  if (c.live_) {
    c.onEnable();
    if (!c.started_) componentBecameLive(c);
  }
}

void World::deactivateComponent(Component& c) {
  // Read before refreshLive() overwrites it: onDisable is owed only to a component that was live.
  // Its routines stop in either case.
  bool wasLive = c.live_;
  c.refreshLive();
  if (wasLive) c.onDisable();
  stopRoutines(c);
}

void World::componentBecameLive(Component& c) {
  // A component switched off and on again before its start pass is still queued; the flag keeps it
  // from being listed twice. runStarts() clears it.
  if (c.startQueued_) return;
  c.startQueued_ = true;
  toStart_.push_back(&c);
}

namespace {
// The object or one of its ancestors awaits destruction (a build that failed, say).
bool markedForDestruction(const GameObject& obj) {
  // The walk goes up because destroy() marks only the object it is given; descendants are marked
  // later, in releaseObject().
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (t->gameObject().destroying()) return true;
  return false;
}
}  // namespace

// Runs when the outermost build scope closes. buildDepth_ is 0 by then, so activateComponent()
// calls the hooks instead of holding the component again.
void World::releaseHeld() {
  Scratch<Component*> heldList(heldHome_);
  std::vector<Component*>& held = *heldList;
  // Emptied by the swap before any hook runs: an onCreate that instantiates a template opens a new
  // build, which fills heldDuringBuild_ and comes back here.
  held.swap(heldDuringBuild_);
  for (Component* c : held)
    if (!c->destroyed_ && !c->created_ && c->gameObject().activeInHierarchy() && !markedForDestruction(c->gameObject()))
      activateComponent(*c);
}

void World::destroy(GameObject& obj, float delay) {
  if (delay > 0.0f) {
    // The object is not marked yet and lives on as usual. At time 2.0 a delay of 0.5 comes due at
    // 2.5, when step() calls destroy() without a delay.
    delayedDestroys_.push_back({obj.ref(), time_.time + delay});
    return;
  }
  // An object already marked is not queued again. Hooks and freeing wait for flushDestroyed(), so
  // the object stays usable for the rest of the frame.
  if (obj.destroying_) return;
  toDestroy_.push_back(&obj);
  obj.destroying_ = true;
}

void World::destroy(Component& c) {
  if (!c.destroyed_) componentsToDestroy_.push_back(&c);
}

void World::takeMovedWatchers(std::vector<TransformWatcher*>& out) {
  for (Transform* t : movedTransforms_) {
    // Cleared so that the transform can be listed again at its next move. Watchers are appended to
    // `out`, which is not emptied first.
    t->listed_ = false;
    t->collectWatchers(out);
  }
  movedTransforms_.clear();
}

void World::dontDestroyOnLoad(GameObject& obj) {
  if (obj.transform().parent()) {
    Log::write("DontDestroyOnLoad only works for root GameObjects: " + obj.name());
    return;
  }
  // buildScene() tests this flag on roots only; children stay because their root owns them.
  obj.persistent_ = true;
}

// Hooks of a subtree going away: onDisable for live components, then onDestroy for created ones.
void World::releaseObject(GameObject& obj) {
  // Walked by index, as a hook may add components and move the vector's storage. The whole object
  // is disabled before the second loop calls any onDestroy.
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.destroyed_) continue;
    if (c.live_) {
      c.live_ = false;
      c.onDisable();
    }
    stopRoutines(c);
  }
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.destroyed_) continue;
    if (c.created_) c.onDestroy();
    c.destroyed_ = true;
    // Comes after onDestroy, so handles to the component still resolve inside its own hook.
    detail::componentSlots().remove(c.id_);
  }
  obj.activeInHierarchy_ = obj.hooksActive_ = false;
  obj.destroying_ = true;
  // Parents go before children: for P with child C, the hooks of P run first, then those of C. P's
  // own handle is removed after this loop, so it still resolves in C's hooks.
  for (size_t i = 0; i < obj.transform_.childCount(); ++i) releaseObject(obj.transform_.child(i).gameObject());
  detail::objectSlots().remove(obj.id_);  // handles read empty from here on
}

void World::flushDestroyed() {
  // onDestroy may destroy more; loop until nothing is left. Handles guard against objects
  // that went away with an ancestor earlier in the same batch.
  while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
    Scratch<ObjectRef> batchList(flush_.batch);
    Scratch<Component*> compList(flush_.comps);
    Scratch<GameObject*> topList(flush_.tops);
    Scratch<Transform*> parentList(flush_.parents);
    std::vector<ObjectRef>& batch = *batchList;
    std::vector<Component*>& comps = *compList;
    std::vector<GameObject*>& tops = *topList;
    std::vector<Transform*>& parents = *parentList;
    for (GameObject* o : toDestroy_) batch.push_back(ObjectRef(o->id_));
    toDestroy_.clear();
    // Both member lists are now empty, so whatever the hooks below queue is handled by the next
    // turn of the loop.
    comps.swap(componentsToDestroy_);

    // If A and its child B are both queued, A first, releasing A also removes B's handle. B then
    // reads empty here, is not released twice, and its memory goes with A.
    for (ObjectRef r : batch)
      if (GameObject* o = r.get()) {
        releaseObject(*o);
        tops.push_back(o);
      }
    for (Component* c : comps) {
      // Already released along with its object in the loop above.
      if (c->destroyed_) continue;
      if (c->live_) {
        c->live_ = false;
        c->onDisable();
      }
      stopRoutines(*c);
      if (c->created_) c->onDestroy();
      c->destroyed_ = true;
      detail::componentSlots().remove(c->id_);
    }

    // Drop dead pointers from the frame lists before the memory goes.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(toStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(heldDuringBuild_, [](Component* c) { return c->destroyed_; });
    std::erase_if(routines_, [](auto& e) { return e->stopped || !e->owner.getBase(); });
    // Must come before objects are freed further down, because c->gameObject() is still read here.
    // Erasing the owning pointer frees the component.
    for (Component* c : comps) {
      auto& list = c->gameObject().components_;
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    // Each parent's child list is compacted once, whatever the number of destroyed children.
    bool rootsTouched = false;
    for (GameObject* o : tops) {
      if (Transform* p = o->transform_.parent()) {
        // A parent released in this pass is skipped, since its child list goes with it. One that
        // is only marked, by a hook during this pass, still has its handle and lives until the
        // next turn, so its list must be compacted now.
        if (!p->gameObject().destroying_ || detail::objectSlots().get(p->gameObject().id_)) parents.push_back(p);
      } else {
        rootsTouched = true;
      }
    }
    // Sorting puts equal pointers side by side for std::unique: P, Q, P becomes P, Q.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    // destroying_ alone is not enough: an object marked by a hook during this pass still awaits
    // its own hooks. Only a removed handle shows that releaseObject() is done with it.
    auto dead = [](const std::unique_ptr<GameObject>& p) { return p->destroying_ && !detail::objectSlots().get(p->id_); };
    for (Transform* p : parents) {
      std::erase_if(p->children_, dead);
      p->noteDeparture();
    }
    if (rootsTouched) std::erase_if(roots_, dead);
    if (!tops.empty()) ++hierarchyVersion_;
  }
}

// ---------------------------------------------------------------- finding

GameObject* World::find(std::string_view name) const {
  GameObject* found = nullptr;
  // The callback's result means "go on", so the walk ends at the first active match.
  visit([&](GameObject& o) {
    if (o.activeInHierarchy() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  visit([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachWithTag(tag, [&out](GameObject& o) {
    out.push_back(&o);
    return true;
  });
  return out;
}

// Takes three forms. "#Gate/Door" finds the first active object tagged Gate, then "Door" from its
// transform. "Door" alone matches at any depth. "A/B" and "/A" start from the roots.
GameObject* World::findPath(std::string_view path) const {
  // A leading "/" anchors the path at the roots: "/Canvas" is the root named Canvas.
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  if (head.empty()) return nullptr;  // "//A": no object has an empty name to start from
  // Tested only on unanchored paths, so "/#Gate" means a root whose name is literally "#Gate".
  if (!rooted && head.front() == '#') {
    GameObject* o = findWithTag(head.substr(1));
    if (!o || rest.empty()) return o;
    Transform* t = o->transform().find(rest);
    return t ? &t->gameObject() : nullptr;
  }
  if (slash == std::string_view::npos && !rooted) {
    // Active objects win wherever they stand in the hierarchy; the second walk accepts inactive
    // ones.
    if (GameObject* o = find(path)) return o;
    GameObject* any = nullptr;
    visit([&](GameObject& o) {
      if (o.name() == path) any = &o;
      return any == nullptr;
    });
    return any;
  }
  // A rooted path: active roots of that name first.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& r : roots_) {
      // Pass 0 takes active roots only, pass 1 any root of that name. When the rest of the path is
      // not found below one root, the search goes on with the next of the same name.
      if (r->name() != head || (pass == 0 && !r->activeSelf())) continue;
      if (slash == std::string_view::npos) return r.get();
      if (Transform* t = r->transform().find(rest)) return &t->gameObject();
    }
  return nullptr;
}

// ---------------------------------------------------------------- templates and scenes

void World::registerTemplate(std::string name, TemplateBuilder builder) { templates_[std::move(name)] = std::move(builder); }
bool World::hasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

GameObject* World::instantiate(std::string_view name, const Vec3& position, const Quat& rotation, Transform* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log::write("The Object you want to instantiate is null: " + std::string(name));
    return nullptr;
  }
  GameObject* root = nullptr;
  const TemplateBuilder& builder = it->second;  // map nodes stay put if the builder registers more
  // The hooks wait until parent and placement are set, so onCreate sees the object where it
  // belongs. Inside another build they wait for the outermost one to end.
  buildScope([&] {
    root = &builder(*this);
    // Parented first, so that the placement set on the next line has the last word.
    if (parent) root->transform().setParent(parent, false);
    root->transform().setPositionAndRotation(position, rotation);
  });
  return root;
}

// ---------------------------------------------------------------- resources

int World::addResourceCache(ResourceCache cache) {
  // Ids count up from 1 and are not reused, so removing an id twice does no harm to a later cache.
  resourceCaches_.emplace_back(++resourceCacheSeq_, std::move(cache));
  return resourceCacheSeq_;
}

void World::removeResourceCache(int id) {
  std::erase_if(resourceCaches_, [id](const auto& c) { return c.first == id; });
}

size_t World::releaseUnusedResources() {
  size_t freed = 0;
  for (auto& [key, e] : assets_)
    if (e.load && e.value && e.value.use_count() == 1) {
      // Only the value goes; the entry keeps its loader, so asset() can load it again. Assets
      // without a loader could not be remade and are passed over.
      e.value.reset();
      ++freed;
    }
  // After the assets: a cache's copy of an asset the world just let go is used by nothing.
  for (auto& [id, cache] : resourceCaches_) freed += cache.releaseUnused();
  return freed;
}

std::vector<std::pair<std::string, size_t>> World::liveResources() const {
  size_t loaded = 0;
  // An entry whose loader has not run yet, or whose value was released, counts as 0.
  for (const auto& [key, e] : assets_) loaded += e.value ? 1 : 0;
  std::vector<std::pair<std::string, size_t>> out{{"assets", loaded}, {"templates", templates_.size()}};
  for (const auto& [id, cache] : resourceCaches_) out.emplace_back(cache.kind, cache.count());
  return out;
}

size_t World::liveResourceCount() const {
  size_t n = 0;
  for (const auto& [kind, count] : liveResources()) n += count;
  return n;
}

void World::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::loadScene(std::string_view name) {
  if (!scenes_.count(std::string(name))) {
    Log::write("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  // Only the name is kept, so a second request in the same frame replaces the first.
  pendingScene_ = std::string(name);
  return true;
}

bool World::loadSceneNow(std::string_view name) {
  if (!loadScene(name)) return false;
  // Taken out of pendingScene_, or step() would build the same scene again at the end of the
  // frame. The clear() is needed because a moved-from string has unspecified contents.
  std::string n = std::move(pendingScene_);
  pendingScene_.clear();
  buildScene(n);
  return true;
}

void World::buildScene(std::string_view name) {
  for (auto& r : roots_)
    if (!r->persistent_) destroy(*r);
  // The old scene's hooks must have run before the SceneLoad callbacks drop what belonged to it.
  // Persistent roots stay in roots_, and the new scene's objects join them.
  flushDestroyed();
  delayedDestroys_.clear();
  runStage(Stage::SceneLoad);
  sceneName_ = std::string(name);
  // A copy, so the running builder survives if it registers a scene under its own name. at() would
  // throw for an unknown name; loadScene() has checked it.
  SceneBuilder builder = scenes_.at(sceneName_);
  // The held hooks run as this scope ends, so assets that onCreate takes hold of already count as
  // used in the release below.
  buildScope([&] { builder(*this); });
  // What the old scene used and the new one does not goes now.
  releaseUnusedResources();
}

// ---------------------------------------------------------------- modules

int World::onStage(Stage stage, int order, StageFn fn) {
  auto& list = stages_[static_cast<int>(stage)];
  int id = ++stageSeq_;
  StageEntry e{id, order, std::move(fn)};
  // upper_bound places a new entry after those of equal order, so they run in order of
  // registration. With orders 0, 10, 10, a new 10 goes last and a new 5 goes second.
  auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const StageEntry& s) { return o < s.order; });
  list.insert(pos, std::move(e));
  return id;
}

void World::removeStage(int id) {
  // Ids are shared by all stages, so the caller need not say which stage the entry was in.
  for (auto& list : stages_) std::erase_if(list, [id](const StageEntry& e) { return e.id == id; });
}

void World::addDumpSection(std::string name, DumpFn fn) {
  for (auto& s : dumpSections_)
    if (s.first == name) {
      s.second = std::move(fn);
      return;
    }
  dumpSections_.emplace_back(std::move(name), std::move(fn));
}

void World::runStage(Stage s) {
  auto& list = stages_[static_cast<int>(s)];
  for (size_t i = 0; i < list.size(); ++i) {
    StageFn fn = list[i].fn;  // the callback may add or remove stages
    fn(*this);
  }
}

// ---------------------------------------------------------------- deferred calls

void World::invoke(Component& c, std::string_view op, float delay) {
  // The operation is kept by name and looked up when due. A negative delay counts as 0, and seq
  // orders calls that come due at the same time.
  invocations_.push_back({RefBase(c.handleId()), std::string(op), time_.time + std::max(0.0f, delay), ++invocationSeq_});
}

void World::cancelInvoke(const Component& c, std::string_view op) {
  // An empty `op` matches every pending call of the component.
  std::erase_if(invocations_, [&](const Invocation& i) { return i.target.id() == c.handleId() && (op.empty() || i.op == op); });
}

bool World::isInvoking(const Component& c, std::string_view op) const {
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](const Invocation& i) { return i.target.id() == c.handleId() && (op.empty() || i.op == op); });
}

void World::runInvocations() {
  const double now = time_.time + kTimeSlack;
  if (std::none_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) { return i.due <= now; })) return;
  Scratch<Invocation> dueList(dueInvocations_);
  std::vector<Invocation>& due = *dueList;
  // Due calls are moved out before any of them runs, because an operation may itself change
  // invocations_. One that invokes again with delay 0 is therefore called next frame, not in this
  // pass.
  for (auto& i : invocations_)
    if (i.due <= now) due.push_back(std::move(i));  // moved: their strings keep their buffers
  // Moving an entry leaves its `due` number as it was, so the same test finds the moved ones.
  std::erase_if(invocations_, [&](const Invocation& i) { return i.due <= now; });
  // By due time, then by order of request: (1.5, seq 7), (1.2, seq 9), (1.5, seq 3) run as 9, 3,
  // 7.
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& i : due) {
    Component* c = i.target.getBase();
    // Looked up just before the call, since an earlier operation in this batch may have destroyed
    // the target.
    if (!c || c->destroyed()) continue;
    if (!callOperation(*c, i.op).ran())
      Log::once(std::string(c->typeName()) + "." + i.op,
                "Trying to Invoke method: " + std::string(c->typeName()) + "." + i.op + " couldn't be called.");
  }
}

RoutineHandle World::startRoutine(Component& c, Routine r) {
  if (!c.gameObject().activeInHierarchy() || c.destroyed()) {
    Log::write("Coroutine couldn't be started because the the game object '" + c.gameObject().name() + "' is inactive!");
    return {};
  }
  auto e = std::make_unique<RoutineEntry>();
  e->id = ++routineSeq_;
  e->owner = RefBase(c.handleId());
  e->routine = std::move(r);
  // Stays valid if the routine starts others and routines_ grows, because the vector holds
  // pointers to the entries.
  RoutineEntry& ref = *e;
  routines_.push_back(std::move(e));
  // The first part of the routine runs before startRoutine() returns, up to its first wait or its
  // end.
  advanceRoutine(ref);
  return RoutineHandle(ref.id);
}

void World::advanceRoutine(RoutineEntry& e) {
  if (e.stopped) return;
  if (!e.routine.resume()) {
    e.stopped = true;
    return;
  }
  e.frame = time_.frameCount;
  // Counted from the current scaled time: a wait of 0.5 s begun at 3.0 is due at 3.5, later in
  // real time if the time scale is below 1.
  if (e.routine.waitKind() == WaitKind::Seconds) e.due = time_.time + e.routine.waitSeconds();
}

void World::stopRoutine(RoutineHandle h) {
  // Only marks the entry, since a routine may stop itself while it runs; runRoutines() or
  // flushDestroyed() erases it later.
  for (auto& e : routines_)
    if (e->id == h.id()) e->stopped = true;
}

void World::stopRoutines(const Component& c) {
  for (auto& e : routines_)
    if (e->owner.id() == c.handleId()) e->stopped = true;
}

bool World::routineReady(const RoutineEntry& e, bool endOfFrame) const {
  if (e.stopped) return false;
  switch (e.routine.waitKind()) {
    case WaitKind::EndOfFrame: return endOfFrame;
    // A routine that began waiting in frame 7 is not resumed by frame 7's own pass (7 > 7 is
    // false) but in frame 8.
    case WaitKind::NextFrame: return !endOfFrame && time_.frameCount > e.frame;
    case WaitKind::Seconds: return !endOfFrame && time_.time + kTimeSlack >= e.due;
    case WaitKind::None: return false;
  }
  return false;
}

void World::runRoutines(bool endOfFrame) {
  // Routines started while we walk run up to their first wait at once and join next pass.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = routines_[i].get();
    Component* owner = e->owner.getBase();
    if (!owner || owner->destroyed() || !owner->gameObject().activeInHierarchy()) {
      // An inactive owner ends the routine for good; it does not resume when the object is
      // activated again.
      e->stopped = true;
      continue;
    }
    if (routineReady(*e, endOfFrame)) advanceRoutine(*e);
  }
  std::erase_if(routines_, [](auto& e) { return e->stopped; });
}

// ---------------------------------------------------------------- the frame

void World::setTimeScale(float s) { time_.timeScale = std::max(0.0f, s); }

template <class Hook>
void World::forEachLive(uint8_t which, Hook hook, bool needStarted) {
  // Components added during the pass wait for the next frame (they have not started).
  const size_t n = components_.size();
  // By index, because a hook may add components and move the storage. live_ is read at each
  // component's turn, so one disabled by an earlier hook in the pass is skipped.
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if ((c->hooks_ & which) && c->live_ && (c->started_ || !needStarted)) hook(*c);
  }
}

void World::runStarts() {
  // Swapped with kept storage, so both lists keep their room from frame to frame.
  Scratch<Component*> list(startsHome_);
  // Components that become live during a start() queue into the emptied toStart_ and start next
  // frame.
  list->swap(toStart_);
  for (Component* c : *list) {
    // Cleared before the checks: a component that is disabled now is skipped, and can queue again
    // when it is enabled.
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->start();
  }
}

void World::runPhysics() {
  constexpr int kMaxStepsPerFrame = 100;
  // Time left over carries to the next frame. With 0.02 s steps, a frame of 0.05 s runs two and
  // leaves 0.01; the next such frame has 0.06 and runs three.
  time_.accumulator += time_.deltaTime;
  const float frameDt = time_.deltaTime;
  int steps = 0;
  // A tiny tolerance so 0.02 s frames step exactly once despite float rounding.
  while (time_.accumulator + 1e-7 >= time_.fixedDeltaTime && steps < kMaxStepsPerFrame) {
    time_.accumulator -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // Code run inside a step reads the step's length as deltaTime; the frame's own value is put
    // back before update().
    time_.deltaTime = time_.fixedDeltaTime;
    forEachLive(kHookFixedUpdate, [](Component& c) { c.fixedUpdate(); }, true);
    runStage(Stage::PhysicsStep);
    time_.inFixedStep = false;
    time_.deltaTime = frameDt;
    ++steps;
  }
  // Drops the backlog after a capped frame, so a long stall does not push the following frames to
  // the cap as well.
  if (steps == kMaxStepsPerFrame) time_.accumulator = 0;
}

void World::step(float realDt) {
  realDt = std::max(0.0f, realDt);
  bool held = false;
  // The gate is called before `held` is tested; the other way round, || would skip the gates after
  // the first that holds, and their clocks would stop.
  for (auto& gate : gates_) held = gate(realDt) || held;
  holding_ = held;
  if (held) {
    ++heldFrames_;
    runStage(Stage::Render);
    // Returns before any time is added, so frameCount, timers, queued destructions and a pending
    // scene load all stand still.
    return;
  }
  time_.unscaledDeltaTime = realDt;
  time_.unscaledTime += realDt;
  // The cap applies before the scale: with a cap of 0.1 and a scale of 2, a frame of 0.5 s
  // advances the game by 0.2, while unscaledTime gains the full 0.5.
  time_.deltaTime = std::min(realDt, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  runStage(Stage::FrameStart);                                  // 1
  runStarts();                                                  // 2
  runPhysics();                                                 // 3
  forEachLive(kHookUpdate, [](Component& c) { c.update(); }, true);  // 4
  runInvocations();                                             // 5
  // destroy() without a delay does not touch delayedDestroys_, so calling it inside this loop is
  // fine. The objects still get lateUpdate() and are released at the end of this frame.
  for (auto& [ref, due] : delayedDestroys_)
    if (due <= time_.time + kTimeSlack)
      if (GameObject* o = ref.get()) destroy(*o);
  // Drops the entries just handled, and those whose object has gone some other way.
  std::erase_if(delayedDestroys_, [&](auto& d) { return d.second <= time_.time + kTimeSlack || !d.first; });
  runRoutines(false);
  runStage(Stage::Animation);                                   // 6
  forEachLive(kHookLateUpdate, [](Component& c) { c.lateUpdate(); }, true);  // 7
  runStage(Stage::AfterLateUpdate);
  runStage(Stage::Visibility);                                  // 8
  runStage(Stage::Render);                                      // 9
  forEachLive(kHookOnGui, [](Component& c) { c.onGui(); }, true);
  runStage(Stage::AfterGui);
  runRoutines(true);                                            // 10
  flushDestroyed();
  if (!pendingScene_.empty()) {
    // Taken out before building, so a loadScene() made while the new scene is built stays pending
    // for the end of the next frame.
    std::string n = std::move(pendingScene_);
    pendingScene_.clear();
    buildScene(n);
  }
}

}  // namespace vorn
