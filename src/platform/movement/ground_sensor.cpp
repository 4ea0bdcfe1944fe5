#include "platform/movement/ground_sensor.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vorn {
namespace {

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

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
  RaycastHit hit;
  if (physics->raycast(f.center, -up, hit, f.footOffset + reach, layers, QueryTriggers::Ignore)) {
    probe = {true, hit.distance - f.footOffset, hit.normal};
    return probe;
  }
  if (f.radius <= 0) return probe;
  // The rim rays start where the rounded bottom is this much above the feet.
  float d = f.radius * 0.7f;
  float lift = f.radius - std::sqrt(f.radius * f.radius - d * d);
  Vec3 a = math::normalizeSafe(glm::cross(up, std::abs(up.z) < 0.9f ? math::kForward : math::kRight));
  Vec3 b = glm::cross(up, a);
  const Vec3 offsets[] = {a, -a, b, -b};
  float best = 1e30f;
  for (const Vec3& o : offsets) {
    if (!physics->raycast(f.center + o * d, -up, hit, f.footOffset - lift + reach, layers, QueryTriggers::Ignore))
      continue;
    float dist = hit.distance - (f.footOffset - lift);
    // Resting on a corner the rounded bottom touches somewhere under the rim: a gap smaller than
    // the rim's lift is contact, and pulling down into it would slip the body off the edge.
    if (dist > 0 && dist < lift) dist = 0;
    if (dist < best) {
      best = dist;
      probe = {true, dist, hit.normal};
    }
  }
  return probe;
}

}  // namespace vorn
