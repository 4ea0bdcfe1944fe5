/*
 * Runs a two-state mover, walking or climbing, decided anew in each physics step. A step takes the
 * key press, tests for a wall, and then moves the body by writing its transform directly. The
 * forward ray leaves the wall's point and normal in fields that the climbing code reads, so it
 * must run first. Losing the wall ends the climb, and walking turns gravity back on.
 */
#include "game/traversal/climb_script.h"

#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/math/format.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ClimbScript);

namespace {
constexpr const char* kClimbKey = "C";

float capsuleRadius(const Ref<CapsuleCollider>& c) { return c ? c->radius() : 0.0f; }
}  // namespace

void ClimbScript::start() {
  body = gameObject().getComponent<Rigidbody>();
  coll = gameObject().getComponent<CapsuleCollider>();
}

bool ClimbScript::takeClimbKey() {
  const Input* input = world().service<Input>();
  const uint64_t frame = time().frameCount;
  if (keyPending_) {
    keyPending_ = false;
    return true;
  }
  // keyFrame_ makes one press count once. If frame 7 has two steps, the first takes the press and
  // the second, like update, finds 7 already stored. If frame 8 has no step, update sets
  // keyPending_ and the next step takes it.
  if (input && input->keyDown(kClimbKey) && keyFrame_ != frame) {
    keyFrame_ = frame;
    return true;
  }
  return false;
}

// A frame without a physics step would lose the press: keep it for the next step.
void ClimbScript::update() {
  const Input* input = world().service<Input>();
  if (input && input->keyDown(kClimbKey) && keyFrame_ != time().frameCount) {
    keyFrame_ = time().frameCount;
    keyPending_ = true;
  }
}

void ClimbScript::fixedUpdate() {
  // Taken before the wall tests, so a press made away from a wall is used up and cannot start a
  // climb later.
  bool pressed = takeClimbKey();
  if (NearWall() && FacingWall()) {
    if (pressed) climbing = !climbing;
    if (climbing)
      ClimbWall();
    else
      Walk();
    return;
  }
  climbing = false;
  Walk();
}

bool ClimbScript::NearWall() {
  Physics* physics = world().service<Physics>();
  return physics && physics->checkSphere(transform().position(), kNearRadius, wallMask);
}

bool ClimbScript::FacingWall() {
  Physics* physics = world().service<Physics>();
  RaycastHit hit;
  Vec3 origin = transform().position() - Vec3(0, kRayDrop, 0);
  // A capsule radius of 0.5 gives a ray 1.5 long; without a collider it is 1.
  bool found = physics && physics->raycast(origin, transform().forward(), hit, capsuleRadius(coll) + kRayReach, wallMask);
  wallPoint = found ? hit.point : math::kZero;
  wallNormal = found ? hit.normal : math::kZero;
  return found;
}

void ClimbScript::Walk() {
  if (Rigidbody* b = body.get()) b->setUseGravity(true);
  const Input* input = world().service<Input>();
  float v = input ? input->getAxis("Vertical") : 0.0f;
  float h = input ? input->getAxis("Horizontal") : 0.0f;
  ApplyMove(transform().forward() * v + transform().right() * h, WalkSpeed);
}

void ClimbScript::ClimbWall() {
  if (Rigidbody* b = body.get()) b->setUseGravity(false);
  // Turns the body to the wall first, so that the up and right axes read below follow the wall's
  // surface.
  GrabWall();
  const Input* input = world().service<Input>();
  float v = input ? input->getAxis("Vertical") : 0.0f;
  float h = input ? input->getAxis("Horizontal") : 0.0f;
  Vec3 move = transform().up() * v + transform().right() * h;
  Log::write(fmt::vector3(move.x, move.y, move.z));
  ApplyMove(move, ClimbSpeed);
}

void ClimbScript::GrabWall() {
  // Eased towards the point (radius - 0.1) out from the wall, along the wall's normal only:
  // the hit point lies 0.5 below the pivot, and easing all the way to it would drag the body
  // down faster than it climbs.
  const Vec3 p = transform().position();
  // With a radius of 0.5 the target is 0.4 out from the wall. A body 0.9 out has a gap of 0.5, and
  // a step of 0.02 s closes 0.02 * 10 = 0.2 of it, leaving the body 0.8 out.
  const Vec3 target = wallPoint + wallNormal * (capsuleRadius(coll) - kGrabInset);
  const Vec3 along = wallNormal * glm::dot(target - p, wallNormal);
  transform().setPosition(math::lerp(p, p + along, time().deltaTime * kGrabRate));
  // Facing against the normal keeps the next step's forward ray on the wall; a zero normal gives
  // no direction to look in.
  if (wallNormal != math::kZero) transform().setRotation(math::lookRotation(-wallNormal));
}

void ClimbScript::ApplyMove(const Vec3& move, float speed) {
  transform().setPosition(transform().position() + move * speed * time().deltaTime);
}

void ClimbScript::reflect(Reflector& r) {
  r.field("WalkSpeed", WalkSpeed);
  r.field("ClimbSpeed", ClimbSpeed);
  r.field("wallMask", wallMask);
  r.field("climbing", climbing);
  r.field("wallPoint", wallPoint);
  r.field("wallNormal", wallNormal);
  r.field("body", body);
  r.field("coll", coll);
}

}  // namespace vorn
