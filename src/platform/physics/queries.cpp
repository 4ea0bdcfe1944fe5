// Raycasts and sphere queries of the physics service.
#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/scene.h"

namespace vorn {
namespace {

using physics_detail::ColliderRec;
using physics_detail::Scene;
using physics_detail::toBt;
using physics_detail::toVec;

// Caps the default infinite distance. Without it the far end of a ray along an axis would come
// from 0 * infinity, which is NaN.
constexpr float kMaxRayLength = 1e6f;

bool onLayers(const ColliderRec* rec, uint32_t mask) { return (layerBit(rec->layer) & mask) != 0; }

// Broadphase filter. A body's colliders may sit on objects of other layers: a body passes when
// one of them is on the mask (a sweep would otherwise cast against every thug's capsule only to
// drop the hit), and its colliders are still checked one by one (onLayers) after.
bool passes(const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
  auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  int f = obj->getUserIndex();
  // Entries flagged as having no shape are never candidates.
  if (f & physics_detail::kNoShape) return false;
  if (f & physics_detail::kBodyObject) {
    const auto& solids = static_cast<const physics_detail::BodyRec*>(obj->getUserPointer())->solids;
    // A body is judged by its colliders alone; the group and trigger tests below apply to entries
    // that stand for a single collider.
    return std::any_of(solids.begin(), solids.end(), [&](const ColliderRec* rec) { return onLayers(rec, mask); });
  }
  // The group is compared directly with the layer mask, so for these entries it must hold the
  // collider's layer bit.
  if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask)) return false;
  return triggers || !(f & physics_detail::kTrigger);
}

// Nearest hit among the broadphase's candidates, each tested exactly against our shapes.
struct NearestRay : btBroadphaseRayCallback {
  // `dir` must have unit length, so that `reach`, `best` and the hit's `t` are all distances in
  // world units.
  NearestRay(const btVector3& from, const btVector3& dir, float reach, uint32_t mask, bool triggers)
      : origin(from), direction(dir), best(reach), layers(mask), withTriggers(triggers) {
    for (int i = 0; i < 3; ++i) {
      // Bullet's box test multiplies by the inverse direction and uses the signs to choose the
      // near and far corners. A zero component gets a huge number in place of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = reach;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (!passes(proxy, layers, withTriggers)) return true;
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() & physics_detail::kBodyObject) {
      // passes() only promised that one of the body's colliders is on the mask, so each is checked
      // again here.
      for (ColliderRec* rec : static_cast<const physics_detail::BodyRec*>(obj->getUserPointer())->solids)
        if (onLayers(rec, layers)) test(rec);
    } else {
      test(static_cast<ColliderRec*>(obj->getUserPointer()));
    }
    return true;
  }
  void test(ColliderRec* rec) {
    float t;
    btVector3 n;
    // `best` is both the limit handed to the shape test and the distance to beat, so it shrinks
    // with each hit. While there is no hit, a result exactly at `reach` is still accepted; after
    // that, a tie keeps the collider found first.
    if (rec->geom.raycast(rec->worldPose(), origin, direction, best, t, n) && (!hit || t < best)) {
      best = t;
      normal = n;
      hit = rec;
    }
  }
  btVector3 origin, direction;
  float best;
  uint32_t layers;
  bool withTriggers;
  ColliderRec* hit = nullptr;
  btVector3 normal{0, 1, 0};
};

// Only gathers candidates during the broadphase walk; the exact shape tests come after it has
// finished.
struct AabbCollect : btBroadphaseAabbCallback {
  AabbCollect(std::vector<const btCollisionObject*>& o, uint32_t mask, bool triggers)
      : out(o), layers(mask), withTriggers(triggers) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (passes(proxy, layers, withTriggers))
      out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*>& out;
  uint32_t layers;
  bool withTriggers;
};

// Calls fn(rec) for each collider whose shape touches the sphere; fn returns false to stop.
template <class Fn>
void forEachTouching(Scene& scene, const Vec3& center, float radius, uint32_t mask, bool triggers, Fn fn) {
  // Room for a crowd from the first query, so that a fight's queries never grow it.
  thread_local std::vector<const btCollisionObject*> candidates = [] {
    std::vector<const btCollisionObject*> v;
    v.reserve(512);
    return v;
  }();
  // The list is shared by all calls on this thread, so `fn` must not start another sphere query:
  // that would clear the list while it is being walked.
  candidates.clear();
  btVector3 c = toBt(center);
  btVector3 r(radius, radius, radius);
  AabbCollect collect(candidates, mask, triggers);
  // The box around the sphere lets in too much. With radius 1, a point at (0.9, 0.9, 0.9) from the
  // centre is inside the box but about 1.56 away, so touchesSphere decides below.
  scene.dynamics().getBroadphase()->aabbTest(c - r, c + r, collect);
  for (const btCollisionObject* obj : candidates) {
    if (obj->getUserIndex() & physics_detail::kBodyObject) {
      // A false from `fn` ends the whole search, not just this body's colliders.
      for (ColliderRec* rec : static_cast<const physics_detail::BodyRec*>(obj->getUserPointer())->solids)
        if (onLayers(rec, mask) && rec->geom.touchesSphere(rec->worldPose(), c, radius) && !fn(rec)) return;
    } else {
      // No layer check is needed here, as passes() has already compared this entry's own layer
      // bits.
      auto* rec = static_cast<ColliderRec*>(obj->getUserPointer());
      if (rec->geom.touchesSphere(rec->worldPose(), c, radius) && !fn(rec)) return;
    }
  }
}

// Nearest sweep hit among the colliders that pass the layers and trigger rule, leaving out those
// the sphere touched where it started.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
  NearestSweep(const Scene& s, uint32_t mask, bool triggers, const std::vector<ColliderRec*>& skip)
      : scene(s), layers(mask), withTriggers(triggers), skipped(skip) {}
  // Replaces Bullet's usual group and mask test with the rule the other queries use.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return passes(proxy, layers, withTriggers); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet puts the child's index in m_triangleIndex; -1 means that no
    // child was named.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* rec = scene.colliderOf(r.m_hitCollisionObject, child);
    // Returning the closest fraction unchanged drops this hit and leaves the sweep's range as it
    // was, so colliders further on can still be found.
    if (!rec || !onLayers(rec, layers) || (rec->trigger && !withTriggers)) return m_closestHitFraction;
    if (std::find(skipped.begin(), skipped.end(), rec) != skipped.end()) return m_closestHitFraction;
    // Hits may arrive in any order, so only a strictly nearer one replaces the current hit.
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit = rec;
    point = r.m_hitPointLocal;
    // A normal is a direction, so a local one is turned by the object's rotation without adding
    // its position.
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  const Scene& scene;
  uint32_t layers;
  bool withTriggers;
  const std::vector<ColliderRec*>& skipped;
  ColliderRec* hit = nullptr;
  btVector3 point{0, 0, 0}, normal{0, 1, 0};
};

}  // namespace

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t mask, QueryTriggers triggers) {
  float len = glm::length(direction);
  // Written as negated comparisons so that NaN is refused as well. An infinite `maxDistance` is
  // allowed and capped below, but an infinite radius is not.
  if (!(len > 0) || !(maxDistance > 0) || !(radius >= 0) || !std::isfinite(radius)) return false;
  if (radius == 0) return raycast(origin, direction, hit, maxDistance, mask, triggers);
  sync();
  const bool withTriggers = triggersFor(triggers);
  thread_local std::vector<ColliderRec*> touching;
  // Reused by later casts on this thread. The sweep callback keeps a reference to it, so it must
  // not change until the sweep is done.
  touching.clear();
  forEachTouching(*scene_, origin, radius, mask, withTriggers, [&](ColliderRec* rec) {
    touching.push_back(rec);
    return true;
  });
  const float reach = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = toBt(origin);
  // Dividing by the length makes `reach` the true travel: direction (0, 0, 5) with reach 8 ends 8
  // units away, not 40.
  const btVector3 to = from + toBt(direction / len) * reach;
  btSphereShape sphere(radius);
  NearestSweep cb(*scene_, mask, withTriggers, touching);
  scene_->dynamics().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                     btTransform(btQuaternion::getIdentity(), to), cb);
  if (!cb.hit) return false;
  // The fraction is a share of the capped reach: 0.25 of a reach of 8 gives a distance of 2.
  hit.distance = cb.m_closestHitFraction * reach;
  hit.point = toVec(cb.point);
  // A normal close to zero cannot be normalised, so straight up is given instead.
  hit.normal = toVec(cb.normal.fuzzyZero() ? btVector3(0, 1, 0) : cb.normal.normalized());
  hit.collider = cb.hit->collider;
  return true;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t mask, QueryTriggers triggers) {
  float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return false;
  // Must come before the broadphase is asked, or colliders added or moved since the last step
  // would be missed or hit at their old place.
  sync();
  float reach = std::min(maxDistance, kMaxRayLength);
  btVector3 from = toBt(origin);
  btVector3 dir = toBt(direction / len);
  btVector3 to = from + dir * reach;
  NearestRay cb(from, dir, reach, mask, triggersFor(triggers));
  scene_->dynamics().getBroadphase()->rayTest(from, to, cb);
  if (!cb.hit) return false;
  hit.point = toVec(from + dir * cb.best);
  hit.normal = toVec(cb.normal.fuzzyZero() ? btVector3(0, 1, 0) : cb.normal.normalized());
  hit.distance = cb.best;
  hit.collider = cb.hit->collider;
  return true;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
                      QueryTriggers triggers) {
  RaycastHit ignored;
  return raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

size_t Physics::overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, uint32_t mask,
                              QueryTriggers triggers) {
  // Cleared before the radius is checked, so a refused radius leaves `out` empty and not holding
  // old results. Radius 0 is accepted.
  out.clear();
  if (!(radius >= 0)) return 0;
  sync();
  forEachTouching(*scene_, center, radius, mask, triggersFor(triggers), [&](ColliderRec* rec) {
    out.push_back(rec->collider);
    return true;
  });
  // Candidates come in the broadphase's order, which depends on its tree; sorting by serial gives
  // callers a stable order.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
  return out.size();
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, uint32_t mask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> out;
  overlapSphere(center, radius, out, mask, triggers);
  return out;
}

bool Physics::checkSphere(const Vec3& center, float radius, uint32_t mask, QueryTriggers triggers) {
  if (!(radius >= 0)) return false;
  sync();
  bool any = false;
  forEachTouching(*scene_, center, radius, mask, triggersFor(triggers), [&](ColliderRec*) {
    any = true;
    // One touch is enough, so the search stops here.
    return false;
  });
  return any;
}

}  // namespace vorn
