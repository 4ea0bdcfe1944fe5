/*
 * Recomputes the goal in the parent's frame on every late update and eases the local position
 * towards it, with velocity_ carrying the motion from frame to frame.
 */
#include "platform/movement/local_follow.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(LocalFollow);

Vec3 LocalFollow::goal() const {
  const GameObject* t = target.get();
  if (!t) return transform().localPosition();
  const Transform* parent = transform().parent();
  Vec3 p = t->transform().position();
  return (parent ? parent->inverseTransformPoint(p) : p) + offset;
}

void LocalFollow::snap() {
  transform().setLocalPosition(goal());
  velocity_ = Vec3(0);
}

void LocalFollow::lateUpdate() {
  // Written as a negation so that a NaN smoothTime snaps too. Without a target, goal() is the
  // current position, so the snap merely clears velocity_.
  if (!target || !(smoothTime > 0)) return snap();
  float dt = time().deltaTime;
  if (!(dt > 0)) return;
  transform().setLocalPosition(math::smoothDamp(transform().localPosition(), goal(), velocity_, smoothTime, dt));
}

void LocalFollow::reflect(Reflector& r) {
  r.field("target", target);
  r.field("offset", offset);
  r.field("smoothTime", smoothTime);
  r.field("velocity", velocity_);
}

}  // namespace vorn
