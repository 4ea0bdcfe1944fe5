// A rigid body walked on the named axes relative to the main camera's heading, turned towards
// where it walks, jumped off the ground after a four-ray check under its box collider; it drives
// the animator bool "IsWalking".
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Animator;
class AudioSource;
class BoxCollider;
class Rigidbody;

class PlayerController : public Component {
  VORN_COMPONENT(PlayerController)

 public:
  static constexpr float kTurnShare = 0.15f;   // of the way towards the step, each physics step
  static constexpr float kRayLift = 0.01f;     // above the box's bottom
  static constexpr float kRayLength = 0.01f;

  void start() override;
  void fixedUpdate() override;
  void reflect(Reflector& r) override;

  void WalkHandler();
  void JumpHandler();
  bool CheckGrounded();

  // One animator for the whole class: every instance sets it before its first frame, so the
  // one that started last owns it and all of them drive that one.
  static inline Ref<Animator> anim;

  float rotationSpeed = 75;
  float walkSpeed = 0;
  float jumpForce = 0;
  Ref<AudioSource> coinSound;

 private:
  float axis(const char* name) const;

  Ref<Rigidbody> rb;
  Ref<BoxCollider> col;
  bool pressedJump = false;
  Vec3 size{0, 0, 0};
};

}  // namespace vorn
