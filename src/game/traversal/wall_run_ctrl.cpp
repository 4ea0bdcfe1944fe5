/*
 * Looks for a wall with one ray per physics step and either runs the hero along it or hands
 * control back. A hit also turns gravity off and reads the joystick, and the running code uses
 * those values in the same step. Each outcome sets the direction of the next step's ray, so the
 * search depends on the pose left by the step before. The walker and the web shooter are switched
 * off on the wall and on again after it.
 */
#include "game/traversal/wall_run_ctrl.h"

#include "game/shared/button_manager.h"
#include "game/traversal/grappling_gun.h"
#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/joystick.h"

namespace vorn {

VORN_REGISTER_COMPONENT(WallRunCtrl);

void WallRunCtrl::start() {
  adc = gameObject().getComponentInParent<WalkerController>();
  if (!Rigid) Rigid = gameObject().getComponentInParent<Rigidbody>();  // unset: the hero's body
  anim = gameObject().getComponent<Animator>();
  gun = gameObject().getComponent<GrapplingGun>();
  // Unset by the scene: the joystick the in-game controls show, which the walker reads too.
  if (!joystick)
    if (ButtonManager* bm = ButtonManager::find(world()); bm && bm->Joystick)
      joystick = bm->Joystick->getComponent<FixedJoystick>();
}

void WallRunCtrl::fixedUpdate() {
  delta = time().deltaTime;
  if (wallCheck()) {
    runOnWall();
  } else {
    leaveWall();
  }
}

bool WallRunCtrl::wallCheck() {
  Physics* physics = world().service<Physics>();
  if (!physics) return false;
  Vec3 origin = transform().position() - Vec3(0, kRayDrop, 0);
  if (!physics->raycast(origin, raydir, kRayReach, WallRunLayers)) return false;
  Rigidbody* body = Rigid.get();
  if (body) body->setUseGravity(false);
  FixedJoystick* stick = joystick.get();
  _xMov = stick ? stick->Horizontal() : 0.0f;
  _zMov = stick ? stick->Vertical() : 0.0f;
  if (Animator* a = anim.get()) {
    a->setFloat("WallX", _xMov);
    a->setFloat("WallY", _zMov);
  }
  // With gravity off nothing else would stop the body, so a centred stick makes it hang still
  // instead of drifting on.
  if (body && _xMov == 0 && _zMov == 0) body->setVelocity(math::kZero);
  return true;
}

void WallRunCtrl::runOnWall() {
  if (Animator* a = anim.get()) a->setBool("IsWallRide", true);
  if (WalkerController* w = adc.get()) w->setEnabled(false);
  if (GrapplingGun* g = gun.get()) {
    // Must come before the disabling: StopGrapple refreshes its ground contact only while the
    // shooter is still enabled.
    g->StopGrapple();
    g->setEnabled(false);
  }
  if (Rigidbody* body = Rigid.get()) {
    Vec3 target = transform().transformDirection(Vec3(WallRunSpeed * _xMov, 0, WallRunSpeed * _zMov));
    // Closes a share of the gap to the target velocity in each step, so speed builds up and turns
    // smoothly instead of jumping.
    body->setVelocity(math::lerp(body->velocity(), target, delta * kCatchUp));
  }
  if (GameObject* mesh = meshBody.get()) {
    mesh->transform().setLocalEulerAngles(Vec3(-90, 0, 0));
    // Tilted back onto the wall, the body's down points the way the hero faces: at the wall.
    raydir = -mesh->transform().up();
  }
}

void WallRunCtrl::leaveWall() {
  Animator* a = anim.get();
  // The shooter keeps the walker off in every step of a swing; going on here would switch it back
  // on each time.
  if (a && a->getBool("IsSwinging")) return;  // the swing keeps control
  if (a) a->setBool("IsWallRide", false);
  if (WalkerController* w = adc.get()) w->setEnabled(true);
  if (GrapplingGun* g = gun.get()) g->setEnabled(true);
  if (GameObject* mesh = meshBody.get()) {
    // Off the wall the ray looks ahead along the mesh's forward, ready to find the next wall.
    raydir = mesh->transform().forward();
    mesh->transform().setLocalEulerAngles(Vec3(0, 0, 0));
  }
}

void WallRunCtrl::reflect(Reflector& r) {
  r.field("Rigid", Rigid);
  r.field("meshBody", meshBody);
  r.field("WallRunLayers", WallRunLayers);
  r.field("WallRunSpeed", WallRunSpeed);
  r.field("delta", delta);
  r.field("_zMov", _zMov);
  r.field("_xMov", _xMov);
  r.field("adc", adc);
  r.field("raydir", raydir);
  r.field("anim", anim);
  r.field("gun", gun);
  r.field("joystick", joystick);
}

}  // namespace vorn
