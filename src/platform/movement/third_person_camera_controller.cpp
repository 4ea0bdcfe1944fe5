#include "platform/movement/third_person_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ThirdPersonCameraController);

void ThirdPersonCameraController::onCreate() {
  CameraController::onCreate();
  if (!controller) controller = gameObject().getComponentInParent<CharacterController>();
}

void ThirdPersonCameraController::afterInput(float dt, bool hadInput) {
  sinceInput_ = hadInput ? 0.0f : sinceInput_ + dt;
  if (!turnCameraTowardMovementDirection || !controller || sinceInput_ < autoTurnDelay) return;
  float step = autoTurnStep(facingDirection(), controller->movementVelocity(), parentUp(), fullTurnSpeedAt,
                            cameraTurnSpeed, dt);
  target_.yaw = math::wrapAngle180(target_.yaw + step);
}

float autoTurnStep(const Vec3& facing, const Vec3& velocity, const Vec3& up, float walkSpeed, float turnSpeed,
                   float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return 0.0f;
  Vec3 f = math::normalizeSafe(math::projectOnPlane(facing, up));
  Vec3 m = math::projectOnPlane(velocity, up);
  float speed = math::length(m);
  if (f == Vec3(0) || !(speed > 0.1f) || !std::isfinite(speed)) return 0.0f;
  m /= speed;
  float angle = std::atan2(glm::dot(glm::cross(f, m), up), glm::dot(f, m)) * math::kRad2Deg;
  // Strongest when walking away from the camera; none when strafing or walking towards it, so
  // the camera never chases its own tail. Eases in over the last 30 degrees.
  float weight = std::max(0.0f, std::cos(angle * math::kDeg2Rad)) * std::min(1.0f, std::abs(angle) / 30.0f);
  float rate = turnSpeed * math::clamp01(walkSpeed > 0 ? speed / walkSpeed : 1.0f) * weight;
  return std::copysign(std::min(std::abs(angle), rate * dt), angle);
}

void ThirdPersonCameraController::reflect(Reflector& r) {
  CameraController::reflect(r);
  r.field("turnCameraTowardMovementDirection", turnCameraTowardMovementDirection);
  r.field("cameraTurnSpeed", cameraTurnSpeed);
  r.field("autoTurnDelay", autoTurnDelay);
  r.field("controller", controller);
}

}  // namespace vorn
