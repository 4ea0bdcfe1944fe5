// WalkerController: moves a rigid-body character from a CharacterInput, relative to a camera.
// Every physics step it senses the ground below its capsule, runs stepWalker and sets the body's
// velocity. It applies its own gravity while the body's gravity flag is off (and, while it is on,
// only what the engine's gravity lacks of its own). Disabled, it leaves the body alone and its
// velocity and grounded state keep their last values; enabled again, it takes the body's
// velocity over so a swing or a wall run hands back smoothly. A jump held in any frame counts at
// the next physics step, so a tap shorter than a step still jumps at a high frame rate.
#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tags.h"
#include "platform/movement/character_controller.h"
#include "platform/movement/inputs.h"
#include "platform/movement/walker_step.h"

namespace vorn {

class Rigidbody;

class WalkerController : public CharacterController {
  VORN_COMPONENT(WalkerController)
 public:
  WalkerSettings settings;
  // The camera whose flattened right and forward directions steer the walk; empty on creation:
  // the first camera controller's object below the walker, else the walker's own object.
  ObjectRef cameraTransform;
  // Layers that count as ground (the character's own collider is always ignored).
  uint32_t groundLayers = kDefaultQueryMask;
  // While the walker stands it on the ground, the body weighs this much (0: its own mass): a
  // character on its feet is not shoved about by the bodies it fights, yet stays as light as it
  // is in the air, where jumps, swings and throws move it.
  float plantedMass = 0;

  // CharacterController
  Vec3 velocity() const override { return state_.velocity; }
  Vec3 movementVelocity() const override { return state_.moveVelocity; }
  bool isGrounded() const override { return state_.grounded(); }

  Vec3 momentum() const { return state_.momentum; }
  void setMomentum(const Vec3& m) { state_.momentum = m; }
  float movementSpeed() const { return settings.movementSpeed; }
  void setMovementSpeed(float s) { settings.movementSpeed = s; }
  WalkerMode mode() const { return state_.mode; }
  const WalkerState& state() const { return state_; }
  // The ground found in the last active physics step.
  const GroundProbe& ground() const { return ground_; }

  void reflect(Reflector& r) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void update() override;

 private:
  Vec3 inputDirection(const Vec3& up) const;
  // Puts the planted mass on (standing) or gives the body its own mass back.
  void plant(bool standing);

  Ref<Rigidbody> body_;
  Ref<CharacterInput> input_;
  WalkerState state_;
  GroundProbe ground_;
  bool resume_ = true;  // take the body's velocity over at the next step
  float ownMass_ = 0;   // the body's mass while the planted one stands in (0: not planted)
  bool jumpSeen_ = false;  // jump held in a frame since the last step
};

}  // namespace vorn
