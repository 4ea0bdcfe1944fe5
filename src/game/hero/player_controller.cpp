/*
 * Walks and jumps a rigid body in the physics step, walking first. WalkHandler turns the axes into
 * a step relative to the camera, moves the body and turns the object; JumpHandler then pushes
 * upwards if CheckGrounded finds ground. The box size measured in start places the ground rays,
 * and pressedJump carries the state of the jump axis from one step to the next.
 */
#include "game/hero/player_controller.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace vorn {

VORN_REGISTER_COMPONENT(PlayerController);

void PlayerController::start() {
  anim = gameObject().getComponent<Animator>();
  rb = gameObject().getComponent<Rigidbody>();
  col = gameObject().getComponent<BoxCollider>();
  // Measured once, so a later change of the box's size does not reach the ground check. Without a
  // collider it keeps its earlier value.
  if (BoxCollider* c = col.get()) size = c->bounds().size();
}

void PlayerController::fixedUpdate() {
  WalkHandler();
  JumpHandler();
}

float PlayerController::axis(const char* name) const {
  const Input* input = world().service<Input>();
  return input ? input->getAxis(name) : 0.0f;
}

void PlayerController::WalkHandler() {
  const float dt = time().deltaTime;
  float h = axis("Horizontal");
  float v = axis("Vertical");
  Camera* cam = Camera::main(world());
  float yaw = cam ? cam->transform().eulerAngles().y : 0.0f;
  // Only the camera's yaw is used, so looking up or down neither tilts the step nor shortens it.
  // With no main camera the step follows the world axes.
  Vec3 step = math::angleAxis(yaw, math::kUp) * Vec3(h * walkSpeed * dt, 0, v * walkSpeed * dt);
  if (Rigidbody* body = rb.get()) body->movePosition(body->position() + step);
  // A zero step has no direction to look along, so the object keeps its rotation while standing
  // still.
  if (step != math::kZero)
    transform().setRotation(math::slerp(transform().rotation(), math::lookRotation(step), kTurnShare));
  transform().rotate(Vec3(0, axis("Horizontal") * rotationSpeed * dt, 0));
  if (Animator* a = anim.get()) a->setBool("IsWalking", h != 0 || v != 0);
}

void PlayerController::JumpHandler() {
  float j = axis("Jump");
  if (j <= 0) {
    // Letting go of the axis is what permits the next jump; holding it gives one push.
    pressedJump = false;
    return;
  }
  // The flag is set only when a jump happens, so a press made in the air and still held jumps on
  // the first step that finds ground.
  if (CheckGrounded() && !pressedJump) {
    pressedJump = true;
    if (Rigidbody* body = rb.get()) body->addForce(Vec3(0, j * jumpForce, 0), ForceMode::VelocityChange);
  }
}

bool PlayerController::CheckGrounded() {
  Physics* physics = world().service<Physics>();
  if (!physics) return false;
  // From the pivot, along the world axes: the object's rotation and the box's centre are
  // ignored, as the walker always has.
  const Vec3 p = transform().position();
  const Vec3 half = size * 0.5f;
  // A box 2 high gives 0.01 - 1 = -0.99: the rays start 0.99 below the pivot and, being 0.01 long,
  // end 1 below it.
  const float y = kRayLift - half.y;
  const Vec3 origins[] = {p + Vec3(half.x, y, half.z), p + Vec3(-half.x, y, half.z), p + Vec3(half.x, y, -half.z),
                          p + Vec3(-half.x, y, -half.z)};
  bool grounded = false;
  // The raycast stands left of the ||, so all four are cast even after a hit. One hit is enough,
  // which lets the object jump with a single corner on the ground.
  for (const Vec3& o : origins) grounded = physics->raycast(o, -math::kUp, kRayLength) || grounded;
  return grounded;
}

void PlayerController::reflect(Reflector& r) {
  r.field("anim", anim);
  r.field("rotationSpeed", rotationSpeed);
  r.field("walkSpeed", walkSpeed);
  r.field("jumpForce", jumpForce);
  r.field("coinSound", coinSound);
  r.field("rb", rb);
  r.field("col", col);
  r.field("pressedJump", pressedJump);
  r.field("size", size);
  r.op("WalkHandler", [this] { WalkHandler(); });
  r.op("JumpHandler", [this] { JumpHandler(); });
  r.op("CheckGrounded", [this] { CheckGrounded(); });
}

}  // namespace vorn
