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

constexpr float kMaxRayLength = 1e6f;

// Broadphase filter. A body's colliders may sit on objects of other layers: those are
// checked one by one (onLayers) instead.
bool passes(const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
  int f = static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
  if (f & physics_detail::kNoShape) return false;
  if (f & physics_detail::kBodyObject) return true;
  if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask)) return false;
  return triggers || !(f & physics_detail::kTrigger);
}

bool onLayers(const ColliderRec* rec, uint32_t mask) { return (layerBit(rec->layer) & mask) != 0; }

// Nearest hit among the broadphase's candidates, each tested exactly against our shapes.
struct NearestRay : btBroadphaseRayCallback {
  NearestRay(const btVector3& from, const btVector3& dir, float reach, uint32_t mask, bool triggers)
      : origin(from), direction(dir), best(reach), layers(mask), withTriggers(triggers) {
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = reach;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (!passes(proxy, layers, withTriggers)) return true;
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() & physics_detail::kBodyObject) {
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
  thread_local std::vector<const btCollisionObject*> candidates;
  candidates.clear();
  btVector3 c = toBt(center);
  btVector3 r(radius, radius, radius);
  AabbCollect collect(candidates, mask, triggers);
  scene.dynamics().getBroadphase()->aabbTest(c - r, c + r, collect);
  for (const btCollisionObject* obj : candidates) {
    if (obj->getUserIndex() & physics_detail::kBodyObject) {
      for (ColliderRec* rec : static_cast<const physics_detail::BodyRec*>(obj->getUserPointer())->solids)
        if (onLayers(rec, mask) && rec->geom.touchesSphere(rec->worldPose(), c, radius) && !fn(rec)) return;
    } else {
      auto* rec = static_cast<ColliderRec*>(obj->getUserPointer());
      if (rec->geom.touchesSphere(rec->worldPose(), c, radius) && !fn(rec)) return;
    }
  }
}

}  // namespace

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t mask, QueryTriggers triggers) {
  float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return false;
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
  out.clear();
  if (!(radius >= 0)) return 0;
  sync();
  forEachTouching(*scene_, center, radius, mask, triggersFor(triggers), [&](ColliderRec* rec) {
    out.push_back(rec->collider);
    return true;
  });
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
    return false;
  });
  return any;
}

}  // namespace vorn
