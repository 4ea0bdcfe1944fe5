#include "platform/movement/ground_sensor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vorn {
namespace {

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Surfaces facing up at least this much can hold the walker (steeper ones than its slope
// limit are slid down); anything steeper than ~80 degrees is a wall.
constexpr float kMinGroundCos = 0.17f;

}  // namespace

FootShape footShapeOf(const GameObject& obj, const Vec3& up) {
  FootShape f;
  const Transform& t = obj.transform();
  Vec3 scale = t.lossyScale();
  f.center = t.position();
  if (auto* c = obj.getComponent<CapsuleCollider>()) {
    f.center = t.transformPoint(c->center());
    if (c->direction() == CapsuleCollider::kYAxis) {
      f.radius = c->radius() * maxAbs(scale.x, scale.z);
      f.footOffset = std::max(c->height() * 0.5f * std::abs(scale.y), f.radius);
    } else {
      f.radius = c->radius() * maxAbs(scale.y, c->direction() == CapsuleCollider::kXAxis ? scale.z : scale.x);
      f.footOffset = f.radius;
    }
  } else if (auto* s = obj.getComponent<SphereCollider>()) {
    f.center = t.transformPoint(s->center());
    f.radius = s->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    f.footOffset = f.radius;
  } else if (auto* any = obj.getComponent<Collider>()) {
    Bounds b = any->bounds();
    f.center = b.center;
    f.footOffset = std::abs(glm::dot(b.extents, glm::abs(up)));
    f.radius = 0;
  } else {
    f.footOffset = 0;
    f.radius = 0;
  }
  return f;
}

GroundProbe senseGround(World& world, const GameObject& obj, const Vec3& up, float reach, uint32_t layers) {
  GroundProbe probe;
  Physics* physics = world.service<Physics>();
  if (!physics) {
    Log::once("walker-no-physics", "WalkerController: no physics installed, so no ground is ever found");
    return probe;
  }
  FootShape f = footShapeOf(obj, up);
  // A sphere inside the rounded bottom, grown by the reach: the analytic closest point of each
  // collider it meets gives the gap below the feet and the ground's normal, edges included, at
  // a fraction of a ray's cost.
  float r = f.radius > 0 ? f.radius * 0.9f : std::min(0.2f, std::max(f.footOffset, 0.05f));
  Vec3 c = f.center - up * (f.footOffset - r);
  thread_local std::vector<Collider*> found;
  constexpr size_t kFoundRoom = 32;  // a foot among a crowd, made at the first probe
  if (found.capacity() < kFoundRoom) found.reserve(kFoundRoom);
  physics->overlapSphere(c, r + reach, found, layers, QueryTriggers::Ignore);
  const Transform& self = obj.transform();
  float best = 1e30f;
  for (Collider* col : found) {
    const Transform& t = col->transform();
    if (&t == &self || t.isChildOf(self)) continue;
    Vec3 d = c - col->closestPoint(c);
    float len = math::length(d);
    // The centre inside the collider: deep in the ground (or a wall); push up out of it.
    Vec3 n = len > 1e-5f ? d / len : up;
    if (glm::dot(n, up) < kMinGroundCos) continue;  // a wall beside us, or a ceiling
    float gap = (len > 1e-5f ? len : 0.0f) - r;
    if (gap < best) {
      best = gap;
      probe = {true, gap, n};
    }
  }
  if (probe.hit && probe.distance > reach) probe.hit = false;
  return probe;
}

}  // namespace vorn
