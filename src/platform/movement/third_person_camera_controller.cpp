/*
 * Keeps a third-person camera out of obstacles and swings its yaw after a walking character.
 * CameraRigs calls placeCamera on its active rigs late in the frame and restoreCamera before the
 * next one, so the camera's local position alternates between own_ and written_. A placement
 * settles the shoulder side first, then the probe's origin, then the clear distance, which
 * stepBoom turns into the distance used. The auto turn is separate: afterInput moves only the
 * target yaw, by the step autoTurnStep works out.
 */
#include "platform/movement/third_person_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ThirdPersonCameraController);

void ThirdPersonCameraController::onCreate() {
  CameraController::onCreate();
  if (!controller) controller = gameObject().getComponentInParent<CharacterController>();
  if (!cameraObject && transform().childCount() > 0) cameraObject = &transform().child(0).gameObject();
  // Measured once, in the character's local space, so it needs the controller found above; the
  // probes later turn it back into a world point that moves with the character.
  if (controller) focusHeight_ = controller->transform().inverseTransformPoint(transform().position()).y;
}

void ThirdPersonCameraController::onEnable() {
  if (auto* rigs = world().service<CameraRigs>()) rigs->add(*this);
}

void ThirdPersonCameraController::onDisable() {
  // Must happen here: once the rig is off the list, restoreAll no longer reaches it and the camera
  // would keep the probe's position.
  restoreCamera();
  if (auto* rigs = world().service<CameraRigs>()) rigs->remove(*this);
}

// Callers pass `along` unnormalised, with its length apart in `len`. A start that touches
// something halves the radius up to four times (0.35 down to about 0.022); if it still touches, a
// plain ray is cast instead.
float ThirdPersonCameraController::clearance(Physics& physics, const Vec3& from, const Vec3& along,
                                             float len) const {
  if (!(len > 1e-4f)) return len;
  // A probe starting against something would not see it: a thinner one does.
  float r = std::max(0.0f, collisionRadius);
  bool touching = physics.checkSphere(from, r, collisionLayers, QueryTriggers::Ignore);
  for (int i = 0; i < 4 && r > 0 && touching; ++i) {
    r *= 0.5f;
    touching = physics.checkSphere(from, r, collisionLayers, QueryTriggers::Ignore);
  }
  RaycastHit hit;
  bool blocked = touching ? physics.raycast(from, along, hit, len, collisionLayers, QueryTriggers::Ignore)
                          : physics.sphereCast(from, r, along, hit, len, collisionLayers, QueryTriggers::Ignore);
  return blocked ? std::min(hit.distance, len) : len;
}

Vec3 ThirdPersonCameraController::shoulder() const {
  return transform().rotation() * Vec3(shoulderOffset.x * side_, shoulderOffset.y, shoulderOffset.z);
}

float ThirdPersonCameraController::clearToward(Physics& physics, const Vec3& offset) const {
  const Vec3 point = transform().position() + offset;
  // With no character to probe from, the whole offset counts as clear.
  if (!controller) return math::length(offset);
  const Vec3 focus = controller->transform().transformPoint(Vec3(0, focusHeight_, 0));
  const Vec3 along = point - focus;
  const float len = math::length(along);
  return len > 0.01f ? clearance(physics, focus, along, len) : len;
}

Vec3 ThirdPersonCameraController::probeOrigin(Physics& physics) const {
  // From the head: pulled in, the camera closes in along the line to the character, who
  // stays in view (the shoulder offset shrinks with the boom).
  Vec3 pivot = transform().position();
  if (!controller) return pivot;
  Vec3 focus = controller->transform().transformPoint(Vec3(0, focusHeight_, 0));
  Vec3 along = pivot - focus;
  float len = math::length(along);
  // The pivot sits on the focus: there is nothing to probe, and the division by len below would
  // blow up.
  if (!(len > 0.01f)) return pivot;
  float clear = clearance(physics, focus, along, len);
  // Stopped by a wall: a little short of touching it, so the probe from here still sees it.
  constexpr float kOffTheWall = 0.05f;
  if (clear < len) clear = std::max(0.0f, clear - kOffTheWall);
  return focus + along * (clear / len);
}

void ThirdPersonCameraController::chooseShoulder(Physics& physics, float dt) {
  // Without a sideways offset there are no sides to choose between; past this check `full` cannot
  // be zero.
  if (!controller || shoulderOffset.x == 0) return;
  const Quat q = transform().rotation();
  const Vec3 mine(shoulderOffset.x * wantedSide_, shoulderOffset.y, shoulderOffset.z);
  const Vec3 other(-mine.x, mine.y, mine.z);
  const float full = math::length(mine);
  const float here = clearToward(physics, q * mine) / full, there = clearToward(physics, q * other) / full;
  // A wall on this side and a clearly freer other side, or the preferred side clear again, for
  // a moment: then the camera crosses behind the head to the other shoulder.
  const bool preferred = wantedSide_ > 0;
  // The margins stop the camera flipping back and forth: 0.5 here against 0.8 there counts towards
  // a swap, 0.5 against 0.7 does not.
  const bool swap = (here < 0.6f && there > here + 0.25f) || (!preferred && there > 0.95f);
  // One frame without a reason to swap starts the wait again.
  swapFor_ = swap ? swapFor_ + dt : 0.0f;
  constexpr float kSwapAfter = 0.25f, kCrossTime = 0.4f;
  if (swapFor_ >= kSwapAfter) {
    wantedSide_ = -wantedSide_;
    swapFor_ = 0;
  }
  // A full crossing runs from 1 to -1, a distance of 2, so it takes kCrossTime: at dt 0.02 side_
  // moves 0.1 a frame.
  const float step = dt * 2.0f / kCrossTime;
  side_ = side_ < wantedSide_ ? std::min(wantedSide_, side_ + step) : std::max(wantedSide_, side_ - step);
}

void ThirdPersonCameraController::placeCamera(float dt) {
  GameObject* cam = cameraObject.get();
  // Moving the rig's own object would move the pivot the probe is measured from.
  if (!cam || cam == &gameObject()) return;
  Transform& ct = cam->transform();
  // Moved since the probe placed it (by game code, a script): that is its own position now.
  if (!placed_ || ct.localPosition() != written_) own_ = ct.localPosition();
  Physics* physics = world().service<Physics>();
  // Runs before shoulder() is read below, so this frame's offset already uses the updated side_.
  if (physics) chooseShoulder(*physics, dt);
  const Transform* parent = ct.parent();
  Vec3 wanted = (parent ? parent->transformPoint(own_) : own_) + shoulder();
  Vec3 origin = physics ? probeOrigin(*physics) : transform().position();
  Vec3 along = wanted - origin;
  wanted_ = math::length(along);
  float allowed = physics ? clearance(*physics, origin, along, wanted_) : wanted_;
  float d = stepBoom(boom_, wanted_, allowed, dt, boom);
  ct.setPosition(wanted_ > 1e-4f ? origin + along * (d / wanted_) : wanted);
  // Read back from the transform, because later checks compare it exactly with localPosition().
  written_ = ct.localPosition();
  placed_ = true;
}

void ThirdPersonCameraController::restoreCamera() {
  if (!placed_) return;
  placed_ = false;
  GameObject* cam = cameraObject.get();
  // If something else has moved the camera since, that move stands, and the next placeCamera takes
  // it as own_.
  if (cam && cam->transform().localPosition() == written_) cam->transform().setLocalPosition(own_);
}

void CameraRigs::add(ThirdPersonCameraController& rig) {
  // Keeps a rig that is added twice from being listed, and so placed, twice.
  remove(rig);
  rigs_.emplace_back(&rig);
}

void CameraRigs::remove(ThirdPersonCameraController& rig) {
  std::erase_if(rigs_, [&](const Ref<ThirdPersonCameraController>& r) { return !r || r.get() == &rig; });
}

void CameraRigs::placeAll(float dt) {
  std::erase_if(rigs_, [](const Ref<ThirdPersonCameraController>& r) { return !r; });
  for (auto& r : rigs_)
    if (r && r->isActiveAndEnabled()) r->placeCamera(dt);
}

void CameraRigs::restoreAll() {
  for (auto& r : rigs_)
    if (r) r->restoreCamera();
}

void ThirdPersonCameraController::afterInput(float dt, bool hadInput) {
  // sinceInput_ starts huge, so the auto turn need not wait out the delay before the first input.
  sinceInput_ = hadInput ? 0.0f : sinceInput_ + dt;
  if (!turnCameraTowardMovementDirection || !controller || sinceInput_ < autoTurnDelay) return;
  float step = autoTurnStep(facingDirection(), controller->movementVelocity(), parentUp(), fullTurnSpeedAt,
                            cameraTurnSpeed, dt);
  target_.yaw = math::wrapAngle180(target_.yaw + step);
}

// Example: walking at full speed 60 degrees off the facing gives weight 0.5, so 40 degrees per
// second becomes 20, or 0.4 degrees for a dt of 0.02.
float autoTurnStep(const Vec3& facing, const Vec3& velocity, const Vec3& up, float walkSpeed, float turnSpeed,
                   float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return 0.0f;
  Vec3 f = math::normalizeSafe(math::projectOnPlane(facing, up));
  Vec3 m = math::projectOnPlane(velocity, up);
  float speed = math::length(m);
  // Looking straight along `up` leaves no horizontal facing, and a near-standstill gives no
  // reliable direction.
  if (f == Vec3(0) || !(speed > 0.1f) || !std::isfinite(speed)) return 0.0f;
  m /= speed;
  float angle = std::atan2(glm::dot(glm::cross(f, m), up), glm::dot(f, m)) * math::kRad2Deg;
  // Strongest when walking away from the camera; none when strafing or walking towards it, so
  // the camera never chases its own tail. Eases in over the last 30 degrees.
  float weight = std::max(0.0f, std::cos(angle * math::kDeg2Rad)) * std::min(1.0f, std::abs(angle) / 30.0f);
  float rate = turnSpeed * math::clamp01(walkSpeed > 0 ? speed / walkSpeed : 1.0f) * weight;
  // Capped at the remaining angle, so a long frame cannot swing past the walking direction.
  return std::copysign(std::min(std::abs(angle), rate * dt), angle);
}

void ThirdPersonCameraController::reflect(Reflector& r) {
  CameraController::reflect(r);
  r.field("turnCameraTowardMovementDirection", turnCameraTowardMovementDirection);
  r.field("cameraTurnSpeed", cameraTurnSpeed);
  r.field("autoTurnDelay", autoTurnDelay);
  r.field("controller", controller);
  r.field("cameraObject", cameraObject);
  r.field("collisionLayers", collisionLayers);
  r.field("collisionRadius", collisionRadius);
  // `boom` holds the tunable times, while `boom_` holds the running state that cameraDistance
  // exposes below.
  r.field("probeHoldTime", boom.holdTime);
  r.field("probeEaseOutTime", boom.easeOutTime);
  r.field("shoulderOffset", shoulderOffset);
  r.field("cameraDistance", boom_.distance);  // read-outs of the probe
  r.field("shoulderSide", side_);
  r.field("wantedCameraDistance", wanted_);
}

}  // namespace vorn
