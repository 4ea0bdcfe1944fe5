/*
 * Turns camera input into the object's local rotation in two stages: target_ holds where the input
 * has steered to, shown_ what is applied. Each update turns the target, calls the afterInput hook,
 * moves the shown angles after the target and writes the rotation. The facing and strafe
 * directions come from the shown yaw and the parent's rotation, so pitch does not tilt them.
 */
#include "platform/movement/camera_controller.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CameraController);

void CameraController::onCreate() {
  input_ = gameObject().getComponent<CameraInput>();
  Vec3 e = transform().localEulerAngles();
  // Pitch must be signed before it is clamped: a reading of 350 becomes -10, where unwrapped it
  // would end up at the lower limit.
  setRotationAngles(e.y, math::wrapAngle180(e.x));
}

void CameraController::setRotationAngles(float yawDeg, float pitchDeg) {
  // Zero input and zero dt leave only turnCamera's wrapping and pitch clamp. Giving both states
  // the same angles leaves nothing to smooth.
  target_ = turnCamera({yawDeg, pitchDeg}, 0, 0, 0, settings);
  shown_ = target_;
  applyRotation();
}

void CameraController::update() {
  // Retried each frame while empty, so an input added after onCreate is still picked up.
  if (!input_) input_ = gameObject().getComponent<CameraInput>();
  float dt = time().deltaTime;
  bool touch = false;
  bool hadInput = false;
  if (input_) {
    float h = input_->GetHorizontalCameraInput();
    float v = input_->GetVerticalCameraInput();
    touch = input_->UsesTouchField();
    hadInput = h != 0 || v != 0;
    if (touch) {
      h *= kTouchTurnScale;
      v *= kTouchTurnScale;
    }
    target_ = turnCamera(target_, h, v, dt, settings);
  }
  afterInput(dt, hadInput);
  shown_ = followCamera(shown_, target_, dt, smoothCameraRotation && !touch, settings);
  applyRotation();
}

void CameraController::applyRotation() {
  transform().setLocalRotation(math::euler(shown_.pitch, shown_.yaw, 0));
}

Vec3 CameraController::parentUp() const {
  const Transform* p = transform().parent();
  Vec3 up = p ? p->up() : math::kUp;
  up = math::normalizeSafe(up);
  return up == Vec3(0) ? math::kUp : up;
}

Vec3 CameraController::aimingDirection() const { return transform().forward(); }

Quat CameraController::yawFrame() const {
  const Transform* p = transform().parent();
  return (p ? p->rotation() : math::kIdentity) * math::euler(0, shown_.yaw, 0);
}

Vec3 CameraController::facingDirection() const { return yawFrame() * math::kForward; }

Vec3 CameraController::strafeDirection() const { return yawFrame() * math::kRight; }

void CameraController::reflect(Reflector& r) {
  r.field("cameraSpeed", settings.cameraSpeed);
  r.field("upperVerticalLimit", settings.upperVerticalLimit);
  r.field("lowerVerticalLimit", settings.lowerVerticalLimit);
  r.field("cameraSmoothingFactor", settings.smoothing);
  r.field("smoothCameraRotation", smoothCameraRotation);
  r.field("currentXAngle", shown_.pitch);
  r.field("currentYAngle", shown_.yaw);
}

}  // namespace vorn
