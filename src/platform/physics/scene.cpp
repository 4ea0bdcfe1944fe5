#include "platform/physics/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/core/tags.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/capsule_box.h"
#include "platform/physics/convert.h"
#include "platform/physics/physics.h"

namespace vorn::physics_detail {
namespace {

// Layer matrix first; then pairs that can matter: anything with a dynamic body, or a trigger
// with a rigid body on one side. Parts of the same body never pair.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must agree: each side's group has to be in the other side's mask.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (o0->getUserIndex2() != 0 && o0->getUserIndex2() == o1->getUserIndex2()) return false;
    int f0 = o0->getUserIndex(), f1 = o1->getUserIndex();
    // A body without solids still has a Bullet body, but its placeholder shape must not touch
    // anything.
    if ((f0 | f1) & kNoShape) return false;
    int any = f0 | f1;
    if (any & kDynamic) return true;
    // Both flags may come from one side: a trigger riding a body carries the two, so it pairs with
    // a plain static collider. Two kinematic bodies have no trigger flag and do not pair.
    return (any & kTrigger) && (any & kHasBody);
  }
};


btTransform offsetBy(const btVector3& v) { return btTransform(btQuaternion::getIdentity(), v); }

// Bullet damps by pow(1 - d, dt); our drag slows by 1 / (1 + drag * dt) per fixed step.
float bulletDamping(float drag, float step) {
  if (drag <= 0) return 0;
  // Solves (1 - d)^step = 1 / (1 + drag * step) for d. With drag 1 and step 0.02 the speed factor
  // per step is 1 / 1.02, and d comes out near 0.628.
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step), 0.0f, 1.0f);
}

btVector3 factorFor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                    RigidbodyConstraints z) {
  return {hasAll(c, x) ? 0.0f : 1.0f, hasAll(c, y) ? 0.0f : 1.0f, hasAll(c, z) ? 0.0f : 1.0f};
}

// Half the smallest dimension among a body's shapes (0 for none).
float thinnest(std::span<ColliderRec* const> solids) {
  float r = 0;
  for (const ColliderRec* c : solids) {
    const ShapeGeom& g = c->geom;
    float own = g.kind == Collider::Kind::Box ? std::min({g.half.x(), g.half.y(), g.half.z()}) : g.radius;
    r = r == 0 ? own : std::min(r, own);
  }
  return r;
}

// Bullet's pools of contact manifolds and pair algorithms, one of each per pair of overlapping
// boxes, are made whole up front (4,096 of each by default, 4.4 MB written at start). The city with
// its traffic and a fight holds about 350 pairs, a crowd of a hundred thugs about 900; past the
// pool, Bullet takes each new one from the heap.
btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

// Ends the process instead of returning a result, so callers go on to change the record lists
// without a test of their own.
void Scene::checkUnlocked(const char* what) const {
  if (!stepping) return;
  Log::write(std::string("physics: ") + what);
  std::abort();
}

// Picks the collider's own object if it has one, else the Bullet body it is part of; one of the
// two must exist.
btCollisionObject* ColliderRec::worldObject() const {
  if (object) return object.get();
  return body->body.get();
}

Scene::Scene(Physics& owner) : owner_(owner) {
  useCorePoolsForBullet();
  config_ = std::make_unique<btDefaultCollisionConfiguration>(poolSizes());
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  useCapsuleBoxContacts(*dispatcher_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  // New pairs are looked for once a step, tree against tree, not at each body's move: a crowd's
  // teleported bodies each searched both trees (the city's static one too) every step.
  broadphase_->m_deferedcollide = true;
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  world_->setGravity(toBt(owner.gravity()));
  filter_ = std::make_unique<PairFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects are re-boxed only when they move (placeOwnObject); active ones every step.
  world_->setForceUpdateAllAabbs(false);
}

Scene::~Scene() {
  for (BodyRec* b : bodies_) {
    destroyBody(*b);
    b->rb->transform().unwatch(*b);
    b->rb->rec_ = nullptr;
    delete b;
  }
  for (ColliderRec* c : colliders_) {
    removeOwnObject(*c);
    c->collider->transform().unwatch(*c);
    c->collider->rec_ = nullptr;
    delete c;
  }
}

int Scene::groupOf(int layer) const { return static_cast<int>(layerBit(layer)); }
int Scene::maskOf(int layer) const { return static_cast<int>(owner_.collisionMask(layer)); }

// Walks from the collider's object up to the root and returns the nearest body that has a record.
// A Rigidbody out of the world is passed over, so its colliders can belong to one further up.
BodyRec* Scene::bodyFor(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->rec_) return rb->rec_;
  return nullptr;
}

ColliderRec* Scene::colliderOf(const btCollisionObject* obj, int childIndex) const {
  // The flag tells which record type the user pointer holds, so it must be tested before the cast.
  if (!(obj->getUserIndex() & kBodyObject)) return static_cast<ColliderRec*>(obj->getUserPointer());
  auto* b = static_cast<BodyRec*>(obj->getUserPointer());
  if (b->solids.empty()) return nullptr;
  if (!b->compound) return b->solids[0];
  // Compound children are added in the order of solids, so the child index works for both. An
  // index out of range, such as -1, falls back to the first solid.
  return childIndex >= 0 && childIndex < static_cast<int>(b->solids.size()) ? b->solids[childIndex]
                                                                            : b->solids[0];
}

// --- colliders ---

void Scene::add(Collider& c) {
  checkUnlocked("colliders cannot be added while the simulation steps");
  auto* rec = new ColliderRec;
  rec->collider = &c;
  rec->transform = &c.transform();
  rec->ref = &c;
  rec->serial = c.serial();
  rec->index = colliders_.size();
  c.rec_ = rec;
  colliders_.push_back(rec);
  c.transform().watch(*rec);
  rebuildShape(*rec);
}

void Scene::remove(Collider& c) {
  checkUnlocked("colliders cannot be removed while the simulation steps");
  ColliderRec* rec = c.rec_;
  if (!rec) return;
  forgetPairs(rec->serial);
  detach(*rec);
  colliders_[rec->index] = colliders_.back();
  colliders_[rec->index]->index = rec->index;
  colliders_.pop_back();
  std::erase(dirty_, rec);
  c.transform().unwatch(*rec);
  c.rec_ = nullptr;
  delete rec;
}

void Scene::markChanged(Collider& c) {
  // Queues a record at most once; a collider without a record is ignored.
  if (c.rec_ && std::find(dirty_.begin(), dirty_.end(), c.rec_) == dirty_.end()) dirty_.push_back(c.rec_);
}

void Scene::rebuildShape(ColliderRec& rec) {
  // The old shape is still in use by a Bullet object, so that must go before rec.shape is
  // replaced.
  if (rec.body || rec.object) detach(rec);
  const Collider& c = *rec.collider;
  rec.geom = ShapeGeom::of(c, c.transform().lossyScale());
  rec.shape = rec.geom.makeShape();
  // Recorded pairs survive a change of size but not a switch between trigger and solid.
  if (rec.trigger != c.isTrigger()) forgetPairs(rec.serial);
  rec.trigger = c.isTrigger();
  rec.layer = c.gameObject().layer();
  attach(rec);
}

void Scene::attach(ColliderRec& rec) {
  BodyRec* b = bodyFor(*rec.collider);
  setBody(rec, b);
  rec.local = btTransform::getIdentity();
  if (b && !rec.trigger) {
    b->solids.push_back(&rec);
    buildBody(*b);
    return;
  }
  if (b) b->triggers.push_back(&rec);
  addOwnObject(rec);
}

void Scene::setBody(ColliderRec& rec, BodyRec* b) {
  if (rec.body && !rec.onBodyObject) --rec.body->partsOffObject;
  const bool wasOnObject = rec.onBodyObject;
  rec.body = b;
  rec.onBodyObject = b && &rec.collider->gameObject() == &b->rb->gameObject();
  if (b && !rec.onBodyObject) ++b->partsOffObject;
  // On its body's own object a collider moves only with the body, whose record hears of it.
  if (rec.onBodyObject != wasOnObject) {
    Transform& t = rec.collider->transform();
    if (rec.onBodyObject)
      t.unwatch(rec);
    else
      t.watch(rec);
  }
}

void Scene::detach(ColliderRec& rec) {
  removeOwnObject(rec);
  if (BodyRec* b = rec.body) {
    setBody(rec, nullptr);
    std::erase(b->triggers, &rec);
    if (std::erase(b->solids, &rec)) buildBody(*b);
  }
}

void Scene::addOwnObject(ColliderRec& rec) {
  rec.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *rec.object;
  o.setCollisionShape(rec.shape.get());
  o.setUserPointer(&rec);
  int flags = rec.trigger ? kTrigger : 0;
  int cf = rec.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (rec.body) {
    // Moves with its body: kept active so it pairs with static colliders too.
    flags |= kHasBody;
    // Sharing the body's id lets PairFilter reject a trigger against its own body.
    o.setUserIndex2(rec.body->id);
    o.setCollisionFlags(cf | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setActivationState(DISABLE_DEACTIVATION);
  } else {
    o.setCollisionFlags(cf | btCollisionObject::CF_STATIC_OBJECT);
    // Sleeping objects are skipped when the world refreshes its boxes each step.
    o.setActivationState(ISLAND_SLEEPING);
  }
  o.setUserIndex(flags);
  o.setFriction(rec.collider->friction());
  // The pose must be set before the object is added, since adding computes its box. The offset
  // turns with the object: offset (0, 1, 0) on an object at (5, 0, 0) turned 90 degrees about z
  // lands at (4, 0, 0).
  o.setWorldTransform(poseOf(rec.collider->transform()) * offsetBy(rec.geom.offset));
  world_->addCollisionObject(&o, groupOf(rec.layer), maskOf(rec.layer));
  rec.poseStamp = Transform::currentStamp();
}

void Scene::removeOwnObject(ColliderRec& rec) {
  if (!rec.object) return;
  world_->removeCollisionObject(rec.object.get());
  rec.object.reset();
}

void Scene::placeOwnObject(ColliderRec& rec) {
  rec.object->setWorldTransform(poseOf(rec.collider->transform()) * offsetBy(rec.geom.offset));
  // The world does not refresh the box of a sleeping object, so without this call the broadphase
  // would keep the old place.
  world_->updateSingleAabb(rec.object.get());
  rec.poseStamp = Transform::currentStamp();
}

void Scene::forgetPairs(uint64_t serial) {
  std::erase_if(pairs, [serial](const Pair& p) { return p.a == serial || p.b == serial; });
}

// --- bodies ---

void Scene::add(Rigidbody& rb) {
  checkUnlocked("bodies cannot be added while the simulation steps");
  auto* b = new BodyRec;
  b->rb = &rb;
  b->id = nextBodyId_++;
  rb.rec_ = b;
  bodies_.push_back(b);
  rb.transform().watch(*b);
  // Colliders below that now belong to this body move over to it.
  Scratch<Collider*> below(childColliders_);
  Scratch<ColliderRec*> adopt(moving_);
  rb.gameObject().getComponentsInChildren<Collider>(*below);
  for (Collider* c : *below)
    if (c->rec_ && bodyFor(*c) == b) adopt->push_back(c->rec_);
  for (ColliderRec* rec : *adopt) {
    forgetPairs(rec->serial);
    detach(*rec);
    setBody(*rec, b);
    if (rec->trigger) {
      b->triggers.push_back(rec);
      addOwnObject(*rec);
    } else {
      b->solids.push_back(rec);
    }
  }
  buildBody(*b);
}

void Scene::remove(Rigidbody& rb) {
  checkUnlocked("bodies cannot be removed while the simulation steps");
  BodyRec* b = rb.rec_;
  if (!b) return;
  if (b->body) {
    rb.velocity_ = toVec(b->body->getLinearVelocity());
    rb.angularVelocity_ = toVec(b->body->getAngularVelocity());
  }
  Scratch<ColliderRec*> orphanList(moving_);
  std::vector<ColliderRec*>& orphans = *orphanList;
  orphans.assign(b->solids.begin(), b->solids.end());
  orphans.insert(orphans.end(), b->triggers.begin(), b->triggers.end());
  for (ColliderRec* rec : orphans) {
    forgetPairs(rec->serial);
    removeOwnObject(*rec);
    setBody(*rec, nullptr);
  }
  b->solids.clear();
  b->triggers.clear();
  destroyBody(*b);
  std::erase(bodies_, b);
  rb.transform().unwatch(*b);
  rb.rec_ = nullptr;
  delete b;
  for (ColliderRec* rec : orphans) attach(*rec);
}

// Keeps the order Bullet needs: out of the world, then the body, then the compound shape it points
// to. Does nothing if no body was built.
void Scene::destroyBody(BodyRec& b) {
  if (b.body) world_->removeRigidBody(b.body.get());
  b.body.reset();
  b.compound.reset();
}

void Scene::buildBody(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  Vec3 v = b.body ? toVec(b.body->getLinearVelocity()) : rb.velocity_;
  Vec3 w = b.body ? toVec(b.body->getAngularVelocity()) : rb.angularVelocity_;
  // Forces added since the last step survive a rebuild.
  btVector3 force = b.body ? b.body->getTotalForce() : btVector3(0, 0, 0);
  btVector3 torque = b.body ? b.body->getTotalTorque() : btVector3(0, 0, 0);
  destroyBody(b);
  b.kinematic = rb.isKinematic();
  b.layer = rb.gameObject().layer();
  std::sort(b.solids.begin(), b.solids.end(), [](auto* x, auto* y) { return x->serial < y->serial; });

  btTransform objPose = poseOf(rb.transform());
  b.scale = rb.transform().lossyScale();
  btCollisionShape* shape = &b.empty;
  b.com = btTransform::getIdentity();
  if (b.solids.size() == 1 && &b.solids[0]->collider->gameObject() == &rb.gameObject()) {
    // One collider on the body's own object: the body's frame sits at the shape's centre.
    shape = b.solids[0]->shape.get();
    b.com = offsetBy(b.solids[0]->geom.offset);
    b.solids[0]->local = btTransform::getIdentity();
  } else if (!b.solids.empty()) {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    btTransform inv = objPose.inverse();
    for (ColliderRec* rec : b.solids) {
      rec->local = inv * poseOf(rec->collider->transform()) * offsetBy(rec->geom.offset);
      b.compound->addChildShape(rec->local, rec->shape.get());
    }
    shape = b.compound.get();
  }
  float mass = b.kinematic ? 0.0f : rb.mass();
  btVector3 inertia(0, 0, 0);
  if (mass > 0 && !b.solids.empty()) shape->calculateLocalInertia(mass, inertia);
  b.motion.pose = objPose * b.com;
  // Only a kinematic body reads its target from the motion state. A moving one is written back
  // from its own pose after the step, and given none Bullet skips working out an interpolated
  // pose for each at every step.
  btRigidBody::btRigidBodyConstructionInfo info(mass, b.kinematic ? &b.motion : nullptr, shape, inertia);
  info.m_startWorldTransform = b.motion.pose;
  info.m_friction = b.solids.empty() ? 0.6f : b.solids.front()->collider->friction();
  for (ColliderRec* rec : b.solids) info.m_friction = std::min(info.m_friction, rec->collider->friction());
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body;
  body.setUserPointer(&b);
  body.setUserIndex(kHasBody | kBodyObject | (b.kinematic ? 0 : kDynamic) |
                    (b.solids.empty() ? kNoShape : 0));
  body.setUserIndex2(b.id);
  int cf = b.solids.empty() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (b.kinematic) cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(cf);
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Fast bodies sweep their motion so they cannot pass through thin walls within one step.
  if (float r = thinnest(b.solids); r > 0) {
    body.setCcdMotionThreshold(r);
    body.setCcdSweptSphereRadius(r * 0.9f);
  }
  applySettings(b);
  world_->addRigidBody(&body, groupOf(b.layer), maskOf(b.layer));
  if (!b.kinematic) {
    body.setLinearVelocity(toBt(v) * body.getLinearFactor());
    body.setAngularVelocity(toBt(w) * body.getAngularFactor());
    body.applyCentralForce(force);
    body.applyTorque(torque);
  }
  b.syncedStamp = Transform::currentStamp();
  for (ColliderRec* rec : b.solids) rec->poseStamp = b.syncedStamp;
  for (ColliderRec* t : b.triggers) t->object->setUserIndex2(b.id);
}

void Scene::applySettings(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  if (rb.isKinematic() != b.kinematic) {
    buildBody(b);
    return;
  }
  using C = RigidbodyConstraints;
  C c = rb.constraints();
  body.setLinearFactor(factorFor(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
  body.setAngularFactor(factorFor(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
  // A body that cannot turn has no spin to precess: the solver's gyroscopic term (a 3x3 solve
  // a body a step, every thug's) would only ever give zero.
  const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  body.setFlags(hasAll(c, C::FreezeRotation) ? body.getFlags() & ~gyro : body.getFlags() | gyro);
  if (!b.kinematic) {
    btVector3 inertia(0, 0, 0);
    if (!b.solids.empty()) body.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    body.updateInertiaTensor();
  }
  float step = owner_.world().time().fixedDeltaTime;
  body.setDamping(bulletDamping(rb.drag(), step), bulletDamping(rb.angularDrag(), step));
  body.setGravity(rb.useGravity() && !b.kinematic ? toBt(owner_.gravity() * rb.gravityScale()) : btVector3(0, 0, 0));
  // Frozen velocity parts go at once, not only from the next step.
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

// Bullet stores group and mask when an object is added, so a changed layer matrix takes effect
// only by removing and adding again. The layers used are those recorded at the last build.
void Scene::refilterAll() {
  for (BodyRec* b : bodies_) {
    world_->removeRigidBody(b->body.get());
    world_->addRigidBody(b->body.get(), groupOf(b->layer), maskOf(b->layer));
    applySettings(*b);
  }
  for (ColliderRec* c : colliders_) {
    // Solids within a body have no object of their own and were covered by the loop above.
    if (!c->object) continue;
    world_->removeCollisionObject(c->object.get());
    world_->addCollisionObject(c->object.get(), groupOf(c->layer), maskOf(c->layer));
  }
}

}  // namespace vorn::physics_detail
