/*
 * Runs the character's physics step: gathers input, the body's velocity and the sensed ground,
 * passes them to stepWalker and gives the resulting velocity to the body. state_ carries the
 * movement from step to step, while update() latches jump presses between steps. Enabling asks for
 * the body's velocity to be taken over, and disabling gives the body its own mass back.
 */
#include "platform/movement/walker_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/movement/camera_controller.h"
#include "platform/movement/ground_sensor.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(WalkerController);

void WalkerController::onCreate() {
  body_ = gameObject().getComponent<Rigidbody>();
  input_ = gameObject().getComponent<CharacterInput>();
  if (!cameraTransform) {
    if (auto* cam = gameObject().getComponentInChildren<CameraController>(true))
      cameraTransform = &cam->gameObject();
  }
}

void WalkerController::onEnable() {
  resume_ = true;
  // Drops a press latched before the walker was disabled, so it cannot cause a jump now.
  jumpSeen_ = false;
}

void WalkerController::onDisable() { plant(false); }

void WalkerController::plant(bool standing) {
  Rigidbody* body = body_.get();
  if (!body) return;
  // ownMass_ doubles as the flag. The body's mass is saved just on the change to planted, so
  // calling this each step never stores the planted mass as the body's own.
  bool planted = ownMass_ > 0;
  // Setting plantedMass to 0 while planted therefore restores the own mass at the next call.
  standing = standing && plantedMass > 0;
  if (standing && !planted) {
    ownMass_ = body->mass();
    body->setMass(plantedMass);
  } else if (!standing && planted) {
    body->setMass(ownMass_);
    ownMass_ = 0;
  }
}

Vec3 WalkerController::inputDirection(const Vec3& up) const {
  if (!input_) return Vec3(0);
  const GameObject* cam = cameraTransform ? cameraTransform.get() : &gameObject();
  const Transform& t = cam->transform();
  Quat q = t.rotation();
  return movementDirection(q * math::kRight, q * math::kForward, up, input_->GetHorizontalMovementInput(),
                           input_->GetVerticalMovementInput());
}

void WalkerController::fixedUpdate() {
  // Partners added after this component still count (scenes add components in any order).
  if (!body_) body_ = gameObject().getComponent<Rigidbody>();
  if (!input_) input_ = gameObject().getComponent<CharacterInput>();
  if (!body_) {
    Log::once("walker-no-body:" + gameObject().path(),
              "WalkerController on " + gameObject().path() + " has no Rigidbody to move");
    return;
  }
  Vec3 up = math::normalizeSafe(transform().up());
  if (up == Vec3(0)) up = math::kUp;
  Vec3 bodyVelocity = body_->velocity();
  // Must come before stepWalker, which would read the gap between an old state_.velocity and the
  // body's as a shove. Without a body the return above keeps resume_ set. At movement speed 7, a
  // body going 10 across up hands over 7 as movement and 3 as momentum.
  if (resume_) {
    takeOverVelocity(state_, bodyVelocity, up, settings.movementSpeed);
    resume_ = false;
  }
  WalkerInput in;
  in.moveDirection = inputDirection(up);
  in.jumpHeld = (input_ && input_->IsJumpKeyPressed()) || jumpSeen_;
  jumpSeen_ = false;
  in.up = up;
  in.bodyVelocity = bodyVelocity;
  // Positive when gravity pulls against up: a pull of 10 gives 10, and a falling walker then adds
  // 20 of its default 30.
  in.bodyGravity = -glm::dot(body_->gravity(), up);
  in.dt = time().deltaTime;
  // Far enough to follow the ground while walking and to see it coming at full fall speed.
  float reach =
      std::max(settings.groundSnapDistance, settings.groundSkin + settings.maxFallSpeed * in.dt) + 0.05f;
  // With the default settings and dt 0.02 the reach is max(0.5, 0.05 + 55 * 0.02) + 0.05 = 1.2.
  in.ground = senseGround(world(), gameObject(), up, reach, groundLayers);
  WalkerEvents ev = stepWalker(state_, in, settings);
  ground_ = in.ground;
  body_->setVelocity(state_.velocity);
  plant(state_.grounded());
  // Handlers run last, when the body already has this step's velocity and mass, so what they
  // change is not overwritten by this step.
  if (ev.landed) onLand.invoke(ev.landMomentum);
  if (ev.jumped) onJump.invoke(ev.jumpMomentum);
}

void WalkerController::update() {
  // Sets the latch but never clears it; fixedUpdate does that once it has used it.
  if (input_ && input_->IsJumpKeyPressed()) jumpSeen_ = true;
}

void WalkerController::reflect(Reflector& r) {
  r.field("movementSpeed", settings.movementSpeed);
  r.field("groundAcceleration", settings.groundAcceleration);
  r.field("groundDeceleration", settings.groundDeceleration);
  r.field("airAcceleration", settings.airAcceleration);
  r.field("airDeceleration", settings.airDeceleration);
  r.field("jumpSpeed", settings.jumpSpeed);
  r.field("jumpDuration", settings.jumpDuration);
  r.field("gravity", settings.gravity);
  r.field("groundFriction", settings.groundFriction);
  r.field("airFriction", settings.airFriction);
  r.field("slopeLimit", settings.slopeLimit);
  r.field("maxFallSpeed", settings.maxFallSpeed);
  r.field("coyoteTime", settings.coyoteTime);
  r.field("groundSnapDistance", settings.groundSnapDistance);
  r.field("cameraTransform", cameraTransform);
  r.field("groundLayers", groundLayers);
  r.field("plantedMass", plantedMass);
  r.enumField("mode", state_.mode, kWalkerModeNames);
  r.field("velocity", state_.velocity);
  r.field("momentum", state_.momentum);
  bool grounded = state_.grounded();
  r.field("isGrounded", grounded);  // a read-out: writing it changes nothing
}

}  // namespace vorn
