/*
 * Drives one simulation step and the passes around it. Colliders and rigid bodies are registered
 * with the Scene, while joints, constant forces and particle systems are kept here as lists of
 * pointers. A step applies forces and springs, runs Bullet, lets the joints hold their line, then
 * compares the trigger pairs of this step with those of the last one and calls the components'
 * hooks. Hooks may destroy or disable what is still to be visited, so trigger reports and particle
 * updates work from handles that are looked up again right before use.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/convert.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/scene.h"
#include "platform/physics/spring_joint.h"

namespace vorn {
namespace {

// A second add of the same pointer is dropped; otherwise a force listed twice would be applied
// twice in each step.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

using Hook = void (Component::*)(Collider&);

// The components of `obj` get `hook(other)`, each checked at the moment of its call.
void sendTo(GameObject& obj, Hook hook, const Ref<Collider>& other, std::vector<RefBase>& home) {
  // Handles are gathered before the first call, because a hook may add or remove components on
  // `obj` while its list is being walked.
  Scratch<RefBase> targets(home);
  for (auto& c : obj.components()) targets->emplace_back(c->handleId());
  for (const RefBase& r : *targets) {
    Component* c = r.getBase();
    Collider* o = other.get();
    // Checked again for each target: once a hook has destroyed or disabled the other collider, the
    // remaining targets are not called.
    if (!o || !o->isActiveAndEnabled()) return;
    if (c && c->isActiveAndEnabled()) (c->*hook)(*o);
  }
}

// One side of a pair: the collider's object, then its rigid body's object when that differs.
void report(const Ref<Collider>& self, Hook hook, const Ref<Collider>& other, std::vector<RefBase>& home) {
  Collider* c = self.get();
  if (!c || !c->isActiveAndEnabled()) return;
  GameObject& own = c->gameObject();
  Rigidbody* rb = c->attachedRigidbody();
  // Worked out before any hook runs and held as a handle, since the hooks on `own` may destroy the
  // body or its object.
  ObjectRef bodyObj = rb && &rb->gameObject() != &own ? ObjectRef(&rb->gameObject()) : ObjectRef();
  sendTo(own, hook, other, home);
  if (GameObject* b = bodyObj.get(); b && self.get()) sendTo(*b, hook, other, home);
}

}  // namespace

struct Physics::StepScratch {
  using Pair = physics_detail::Scene::Pair;
  struct TriggerEvent {
    Pair pair;
    Hook hook;
  };
  std::vector<Pair> pairsNow, pairsBefore;
  std::vector<TriggerEvent> events;
  std::vector<RefBase> reportTargets;
  std::vector<SpringJoint*> joints;
  std::vector<Ref<ParticleSystem>> liveParticles;
};

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Physics::Physics(World& world) : world_(&world) {
  // Every bit is set in each row, so all layers collide with each other at first.
  std::fill(std::begin(matrix_), std::end(matrix_), kAllLayers);
  scene_ = std::make_unique<physics_detail::Scene>(*this);
  scratch_ = std::make_unique<StepScratch>();
  // Room for the hit effects of a big fight, so their particle systems coming and going do
  // not grow the lists in the middle of it...
  constexpr size_t kParticleSystemsRoom = 256;
  particleSystems_.reserve(kParticleSystemsRoom);
  scratch_->liveParticles.reserve(kParticleSystemsRoom);
  // And for the few joints and forces of a swing, made at its first throw.
  constexpr size_t kJointsRoom = 8;
  joints_.reserve(kJointsRoom);
  forces_.reserve(kJointsRoom);
  scratch_->joints.reserve(kJointsRoom);
}

// Defined here because the header only declares Scene and StepScratch, and unique_ptr needs the
// complete types to delete them.
Physics::~Physics() = default;

bool Physics::stepping() const { return scene_->stepping; }

void Physics::setGravity(const Vec3& g) {
  gravity_ = g;
  scene_->dynamics().setGravity(physics_detail::toBt(g));
  // Bullet also keeps gravity per body, so the bodies' settings are applied again after the
  // world's value changes.
  for (auto* b : scene_->bodies()) scene_->applySettings(*b);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // Wraps the layer into 0..31, so 33 means layer 1 and the row index stays in range. Both rows
  // are written below to keep the matrix symmetric, which lets getIgnoreLayerCollision read just
  // one.
  a &= 31;
  b &= 31;
  if (ignore) {
    matrix_[a] &= ~layerBit(b);
    matrix_[b] &= ~layerBit(a);
  } else {
    matrix_[a] |= layerBit(b);
    matrix_[b] |= layerBit(a);
  }
  scene_->refilterAll();
}

bool Physics::getIgnoreLayerCollision(int a, int b) const { return !(matrix_[a & 31] & layerBit(b)); }

void Physics::add(Collider& c) { scene_->add(c); }
void Physics::remove(Collider& c) { scene_->remove(c); }
void Physics::add(Rigidbody& rb) { scene_->add(rb); }
void Physics::remove(Rigidbody& rb) { scene_->remove(rb); }
void Physics::markChanged(Collider& c) { scene_->markChanged(c); }
void Physics::add(SpringJoint& j) { addOnce(joints_, &j); }
void Physics::remove(SpringJoint& j) { std::erase(joints_, &j); }
void Physics::add(ConstantForce& f) { addOnce(forces_, &f); }
void Physics::remove(ConstantForce& f) { std::erase(forces_, &f); }
void Physics::add(ParticleSystem& p) { addOnce(particleSystems_, &p); }
void Physics::remove(ParticleSystem& p) { std::erase(particleSystems_, &p); }

void Physics::sync() { scene_->sync(); }

void Physics::applyJointsAndForces(float dt) {
  // These loops walk the registered lists themselves, so apply() and applySpring() must not add or
  // remove entries.
  for (ConstantForce* f : forces_) f->apply();
  for (SpringJoint* j : joints_) j->applySpring(dt);
}

void Physics::step(float dt) {
  physics_detail::Scene& s = *scene_;
  s.beforeStep();
  applyJointsAndForces(dt);
  s.stepping = true;
  // With 0 as the maximum of substeps, Bullet takes a single step of `dt` instead of cutting the
  // time into its own fixed steps.
  s.dynamics().stepSimulation(dt, 0);
  s.stepping = false;
  s.afterStep();
  // The line may pull bodies back: copy first, the hooks below may add or remove joints.
  Scratch<SpringJoint*> joints(scratch_->joints);
  joints->assign(joints_.begin(), joints_.end());
  for (SpringJoint* j : *joints) j->holdLine();
  ++stepCount_;
  deliverTriggerReports();
}

void Physics::deliverTriggerReports() {
  using Pair = StepScratch::Pair;
  Scratch<Pair> nowList(scratch_->pairsNow), beforeList(scratch_->pairsBefore);
  std::vector<Pair>& now = *nowList;
  std::vector<Pair>& before = *beforeList;
  scene_->collectTriggerPairs(now);
  // `before` takes last step's pairs and the scene gets a copy of the new ones. This is finished
  // before any hook runs.
  before.swap(scene_->pairs);
  scene_->pairs = now;
  Scratch<StepScratch::TriggerEvent> eventList(scratch_->events);
  std::vector<StepScratch::TriggerEvent>& events = *eventList;
  size_t i = 0, j = 0;
  // Merges the two lists in one pass, which needs both sorted by the same `<`. With before {A, B}
  // and now {B, C}, A gives an exit, B a stay and C an enter.
  while (i < before.size() || j < now.size()) {
    if (j == now.size() || (i < before.size() && before[i] < now[j])) {
      events.push_back({before[i++], &Component::onTriggerExit});
    } else if (i == before.size() || now[j] < before[i]) {
      events.push_back({now[j++], &Component::onTriggerEnter});
    } else {
      events.push_back({now[j++], &Component::onTriggerStay});
      ++i;
    }
  }
  for (const StepScratch::TriggerEvent& e : events) {
    // Each side is told about the other. report() checks `self` and sendTo() checks `other`, so a
    // pair with a disabled side gets no exit call in either direction.
    report(e.pair.ca, e.hook, e.pair.cb, scratch_->reportTargets);
    report(e.pair.cb, e.hook, e.pair.ca, scratch_->reportTargets);
  }
}

void Physics::advanceParticles(float dt) {
  Scratch<Ref<ParticleSystem>> live(scratch_->liveParticles);
  // A system registered while this loop runs waits for the next call; one destroyed or disabled by
  // an earlier system is skipped.
  for (ParticleSystem* p : particleSystems_) live->emplace_back(p);
  for (auto& r : *live)
    if (ParticleSystem* p = r.get(); p && p->isActiveAndEnabled()) p->simulate(dt);
}

}  // namespace vorn
