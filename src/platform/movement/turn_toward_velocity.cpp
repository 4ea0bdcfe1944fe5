/*
 * Late in the frame, takes the controller's velocity into the parent's frame, drops its vertical
 * part and turns the object's local yaw towards the heading that remains. turnYawToward works out
 * how far one frame may turn.
 */
#include "platform/movement/turn_toward_velocity.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(TurnTowardVelocity);

float turnYawToward(float yaw, float targetYaw, float dt, float responsiveness, float minTurnSpeed) {
  // Written as a negated comparison so that a NaN dt also returns the old yaw.
  if (!(dt > 0) || !std::isfinite(dt) || !std::isfinite(targetYaw)) return yaw;
  float delta = math::deltaAngle(yaw, targetYaw);
  float eased = std::abs(delta) * (1.0f - std::exp(-std::max(0.0f, responsiveness) * dt));
  // With the defaults, dt 0.02 and 90 degrees to go, eased is about 19.2 and wins over the floor
  // of 1.8; with 5 degrees to go it is about 1.07, so 1.8 is turned. The outer min prevents
  // overshoot.
  float step = std::min(std::abs(delta), std::max(eased, std::max(0.0f, minTurnSpeed) * dt));
  return math::wrapAngle180(yaw + std::copysign(step, delta));
}

void TurnTowardVelocity::onCreate() {
  if (!controller) controller = gameObject().getComponentInParent<CharacterController>();
}

void TurnTowardVelocity::lateUpdate() {
  if (!controller) return;
  // The parent's frame: yaw about its up axis.
  const Transform* parent = transform().parent();
  Quat frame = parent ? parent->rotation() : math::kIdentity;
  Vec3 v = glm::inverse(frame) * controller->velocity();
  v.y = 0;
  if (math::length(v) < minSpeed) return;
  float target = std::atan2(v.x, v.z) * math::kRad2Deg;
  float yaw = math::wrapAngle180(transform().localEulerAngles().y);
  float next = turnYawToward(yaw, target, time().deltaTime, turnResponsiveness, minTurnSpeed);
  transform().setLocalRotation(math::euler(0, next, 0));
}

void TurnTowardVelocity::reflect(Reflector& r) {
  r.field("turnResponsiveness", turnResponsiveness);
  r.field("minTurnSpeed", minTurnSpeed);
  r.field("minSpeed", minSpeed);
  r.field("controller", controller);
}

}  // namespace vorn
