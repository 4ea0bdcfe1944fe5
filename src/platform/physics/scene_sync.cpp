// Keeping the Bullet world and the scene's transforms in step, and reading trigger pairs.
#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scratch.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/scene.h"

namespace vorn::physics_detail {

void Scene::sync() {
  checkUnlocked("the physics world cannot be synced while it steps");
  while (!dirty_.empty()) {
    ColliderRec* rec = dirty_.back();
    dirty_.pop_back();
    rebuildShape(*rec);
  }
  Scratch<TransformWatcher*> moved(movedWatchers_);
  owner_.world().takeMovedWatchers(*moved);
  // Every record matched its object's layer after the last pass; unless a layer changed since,
  // they still do, and only the records below a moved transform can need anything.
  const bool layersChanged = GameObject::layerChangeCount() != lastLayerCount_;
  lastLayerCount_ = GameObject::layerChangeCount();
  if (layersChanged) return syncRecords(bodies_, colliders_, true);
  if (moved->empty()) return;
  Scratch<BodyRec*> bodies(movedBodies_);
  Scratch<ColliderRec*> colliders(movedColliders_);
  for (TransformWatcher* w : *moved) {
    auto& r = static_cast<SyncRecord&>(*w);
    if (r.queued) continue;
    r.queued = true;
    if (r.isBody)
      bodies->push_back(static_cast<BodyRec*>(&r));
    else
      colliders->push_back(static_cast<ColliderRec*>(&r));
  }
  // In the order of the full lists: Bullet's trees, and so its pairs, depend on the order of moves.
  std::sort(bodies->begin(), bodies->end(), [](auto* x, auto* y) { return x->id < y->id; });
  std::sort(colliders->begin(), colliders->end(), [](auto* x, auto* y) { return x->index < y->index; });
  for (BodyRec* b : *bodies) b->queued = false;
  for (ColliderRec* rec : *colliders) rec->queued = false;
  syncRecords(*bodies, *colliders, false);
}

void Scene::syncRecords(std::span<BodyRec* const> bodies, std::span<ColliderRec* const> colliders,
                        bool layersChanged) {
  for (BodyRec* b : bodies) syncBody(*b, layersChanged);
  for (ColliderRec* rec : colliders) syncCollider(*rec, layersChanged);
}

void Scene::syncCollider(ColliderRec& rec, bool layersChanged) {
  const Collider& c = *rec.collider;
  if (layersChanged && c.gameObject().layer() != rec.layer) return rebuildShape(rec);
  if (rec.body) {
    if (!rec.onBodyObject && onBodyChanged(rec)) refit(rec);
    return;
  }
  if (!rec.transform->changedSince(rec.poseStamp)) return;
  // A static collider moved (maybe rescaled, maybe re-parented under a body): follow it.
  if (ShapeGeom::of(c, c.transform().lossyScale()) == rec.geom && !bodyFor(c)) {
    placeOwnObject(rec);
  } else {
    rebuildShape(rec);
  }
}

void Scene::syncBody(BodyRec& b, bool layersChanged) {
  Rigidbody& rb = *b.rb;
  if (layersChanged && rb.gameObject().layer() != b.layer) {
    b.layer = rb.gameObject().layer();
    world_->removeRigidBody(b.body.get());
    world_->addRigidBody(b.body.get(), groupOf(b.layer), maskOf(b.layer));
  }
  if (!rb.transform().changedSince(b.syncedStamp)) return;
  // Game code placed the object: a teleport, keeping the velocity.
  btTransform pose = poseOf(rb.transform()) * b.com;
  teleport(*b.body, pose);
  b.motion.pose = pose;
  for (ColliderRec* t : b.triggers) placeOwnObject(*t);
  b.syncedStamp = Transform::currentStamp();
  if (!mayNotFit(b)) return;
  // The same change may have rescaled the body's colliders. Refitting edits the body's lists,
  // so they are copied only when one needs it (a teleport alone leaves them fitting).
  const Vec3 scale = rb.transform().lossyScale();
  auto fits = [&](const ColliderRec* rec) { return fitsItsTransform(*rec); };
  if (std::all_of(b.solids.begin(), b.solids.end(), fits) && std::all_of(b.triggers.begin(), b.triggers.end(), fits)) {
    b.scale = scale;
    return;
  }
  Scratch<ColliderRec*> partList(moving_);
  std::vector<ColliderRec*>& parts = *partList;
  parts.assign(b.solids.begin(), b.solids.end());
  parts.insert(parts.end(), b.triggers.begin(), b.triggers.end());
  for (ColliderRec* rec : parts)
    if (!fitsItsTransform(*rec)) refit(*rec);
  b.scale = scale;
}

// Bullet's updateSingleAabb boxes a moving body over its pose and its interpolated pose; after a
// teleport the two are one, so its box is made once (the same box, every crowd's teleport).
void Scene::teleport(btRigidBody& body, const btTransform& pose) {
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  btVector3 lo, hi;
  body.getCollisionShape()->getAabb(pose, lo, hi);
  const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  lo -= reach;
  hi += reach;
  // A runaway box: Bullet's own handling (it takes the body out of the simulation).
  if ((hi - lo).length2() >= btScalar(1e12)) return world_->updateSingleAabb(&body);
  broadphase_->setAabb(body.getBroadphaseHandle(), lo, hi, dispatcher_.get());
}

// A teleport moves the body's colliders with it; one can be left off its transform only by a
// rescale of the body's object (or above), or by a move of a transform between it and the body.
bool Scene::mayNotFit(const BodyRec& b) const {
  if (b.rb->transform().lossyScale() != b.scale) return true;
  if (b.partsOffObject == 0) return false;
  auto between = [&](const ColliderRec* rec) { return !rec->onBodyObject && onBodyChanged(*rec); };
  return std::any_of(b.solids.begin(), b.solids.end(), between) ||
         std::any_of(b.triggers.begin(), b.triggers.end(), between);
}

// Whether a transform between the collider and its body (the body's own excluded: it moves
// every step) was set since the collider was last built or placed.
bool Scene::onBodyChanged(const ColliderRec& rec) const {
  const Transform* bodyTransform = &rec.body->rb->transform();
  for (const Transform* t = &rec.collider->transform(); t && t != bodyTransform; t = t->parent())
    if (t->changeStamp() > rec.poseStamp) return true;
  return false;
}

bool Scene::fitsItsTransform(const ColliderRec& rec) const {
  const Collider& c = *rec.collider;
  ShapeGeom g = ShapeGeom::of(c, c.transform().lossyScale());
  if (!(g == rec.geom)) return false;
  btTransform want = g.poseOf(c), have = rec.worldPose();
  // Float noise from composing poses grows with the distance from the origin.
  float slack = 1e-4f + 1e-6f * want.getOrigin().length();
  if (want.getOrigin().distance2(have.getOrigin()) > slack * slack) return false;
  for (int i = 0; i < 3; ++i)
    if ((want.getBasis()[i] - have.getBasis()[i]).length2() > slack * slack) return false;
  return true;
}

void Scene::refit(ColliderRec& rec) {
  rec.poseStamp = Transform::currentStamp();
  const Collider& c = *rec.collider;
  // Re-parented away from its body (to another body, or to none).
  if (bodyFor(c) != rec.body) return rebuildShape(rec);
  if (fitsItsTransform(rec)) return;
  if (!(ShapeGeom::of(c, c.transform().lossyScale()) == rec.geom)) return rebuildShape(rec);
  if (rec.object) return placeOwnObject(rec);
  buildBody(*rec.body);
}

void Scene::beforeStep() {
  sync();
  for (BodyRec* b : bodies_) {
    btRigidBody& body = *b->body;
    // Game code placed the object after asking for the move (a script's `place`): placed wins.
    const Transform& t = b->rb->transform();
    if (b->movePending && t.position() != b->moveFrom) b->movePending = false;
    if (b->rotatePending && t.rotation() != b->rotateFrom) b->rotatePending = false;
    if (b->movePending || b->rotatePending) {
      btTransform now = body.getWorldTransform() * b->com.inverse();
      Vec3 p = b->movePending ? b->moveTarget : toVec(now.getOrigin());
      Quat q = b->rotatePending ? b->rotateTarget : toQuat(now.getRotation());
      btTransform target = toBt(p, q) * b->com;
      b->motion.pose = target;  // a kinematic body sweeps there during the step
      if (!b->kinematic) teleport(body, target);
    }
    b->preStep = body.getWorldTransform();
  }
}

void Scene::afterStep() {
  for (BodyRec* b : bodies_) {
    enforceFreezes(*b);
    // A body below another body that was just written back moved with it (a held enemy
    // follows the hand): leave the transform as it is; the next sync teleports the body there.
    if (!b->kinematic && b->rb->transform().changedSince(b->syncedStamp)) continue;
    writeBack(*b);
    b->syncedStamp = Transform::currentStamp();
  }
  for (BodyRec* b : bodies_)
    for (ColliderRec* t : b->triggers) placeOwnObject(*t);
}

void Scene::enforceFreezes(BodyRec& b) {
  using C = RigidbodyConstraints;
  C c = b.rb->constraints();
  if (c == C::None || b.kinematic) return;
  btRigidBody& body = *b.body;
  btTransform& tr = body.getWorldTransform();
  btVector3 origin = tr.getOrigin();
  btVector3 v = body.getLinearVelocity();
  const C axes[3] = {C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ};
  for (int i = 0; i < 3; ++i) {
    if (!hasAll(c, axes[i])) continue;
    origin[i] = b.preStep.getOrigin()[i];
    v[i] = 0;
  }
  tr.setOrigin(origin);
  body.setLinearVelocity(v);
  if (hasAll(c, C::FreezeRotation)) {
    tr.setBasis(b.preStep.getBasis());
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  body.setInterpolationWorldTransform(tr);
}

void Scene::writeBack(BodyRec& b) {
  Transform& t = b.rb->transform();
  if (b.kinematic) {
    if (b.movePending || b.rotatePending) {
      btTransform pose = b.motion.pose * b.com.inverse();
      t.setPositionAndRotation(toVec(pose.getOrigin()), toQuat(pose.getRotation()));
    }
  } else {
    btTransform pose = b.body->getWorldTransform() * b.com.inverse();
    t.setPositionAndRotation(toVec(pose.getOrigin()), glm::normalize(toQuat(pose.getRotation())));
  }
  // Bullet already has the body there: unless something below it listens, nothing needs a visit.
  t.unlistOwnMove();
  b.movePending = b.rotatePending = false;
}

void Scene::collectTriggerPairs(std::vector<Pair>& out) const {
  out.clear();
  int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!((o0->getUserIndex() | o1->getUserIndex()) & kTrigger)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > 0) continue;
      ColliderRec* a = colliderOf(o0, pt.m_index0);
      ColliderRec* b = colliderOf(o1, pt.m_index1);
      if (!a || !b) continue;
      if (a->serial > b->serial) std::swap(a, b);
      out.push_back({a->serial, b->serial, a->ref, b->ref});
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace vorn::physics_detail
