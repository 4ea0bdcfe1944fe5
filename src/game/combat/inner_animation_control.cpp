/*
 * Carries out steps requested by operation name: switching attack points, running the grab, and
 * taking the controls away at the end. The grab spans several calls: make_Hand_grab opens the hand
 * for a short window, CheckGrabber stores what it catches in enemyCollider, and relieve_enenmy
 * drops that enemy and starts its timed return to its feet. The two waits are in routines, so the
 * calls that start them do not block.
 */
#include "game/combat/inner_animation_control.h"

#include "game/shared/button_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(InnerAnimationControl);

// Kept from the start, so show_deadDialog can still reach the ButtonManager after disableControls
// has hidden this object.
void InnerAnimationControl::start() { GameControls = world().find("In_GameControls"); }

void InnerAnimationControl::setActive(const ObjectRef& obj, bool active) {
  if (GameObject* o = obj.get()) o->setActive(active);
}

void InnerAnimationControl::offPair(const ObjectRef& own, const ObjectRef& other) {
  setActive(own, false);
  if (GameObject* o = other.get(); o && o->activeInHierarchy()) o->setActive(false);
}

void InnerAnimationControl::disableControls() { setActive(GameControls, false); }

void InnerAnimationControl::show_deadDialog() {
  GameObject* controls = GameControls.get();
  ButtonManager* bm = controls ? controls->getComponent<ButtonManager>() : nullptr;
  // The dialog is reached through the ButtonManager on the controls object; without one, nothing
  // is shown.
  if (bm) setActive(bm->Deaddialog, true);
}

void InnerAnimationControl::make_clap_false() {
  if (auto* a = gameObject().getComponent<Animator>()) a->setBool("Clap", false);
}

void InnerAnimationControl::make_Hand_grab() {
  // The hand goes on before the routine starts, so the full window of half a second is open for a
  // catch.
  setActive(handGrabber, true);
  startRoutine(off_grabber());
}

Routine InnerAnimationControl::off_grabber() {
  co_await WaitSeconds{kGrabWindow};
  // CheckGrabber may have closed the hand already after a catch; this call covers the grab that
  // caught nothing.
  setActive(handGrabber, false);
}

void InnerAnimationControl::relieve_enenmy() {
  CapsuleCollider* held = enemyCollider.get();
  // Empty when the grab caught nobody, and then there is no one to release.
  if (!held) return;
  GameObject& enemy = held->gameObject();
  // Moves the enemy out of the hand, so it no longer follows the hero's arm.
  if (GameObject* holder = world().find("EnemyHolder")) enemy.transform().setParent(&holder->transform(), true);
  if (auto* a = enemy.getComponentInChildren<Animator>()) a->play("DeathGround");
  startRoutine(stand_up(&enemy));
}

// Takes a reference by value, not a plain pointer, because the enemy may be destroyed during the
// wait. The check after the wait then ends the routine. Pitch and roll are cleared and the yaw is
// nudged: 90 becomes 90.13.
Routine InnerAnimationControl::stand_up(ObjectRef enemy) {
  co_await WaitSeconds{kStandUpDelay};
  GameObject* e = enemy.get();
  if (!e) co_return;
  // Upright again, turned by a hair so the body does not stand exactly where it was thrown.
  e->transform().setEulerAngles(Vec3(0, e->transform().eulerAngles().y + 0.13f, 0));
  if (auto* a = e->getComponentInChildren<Animator>()) a->play("Stand Up");
}

void InnerAnimationControl::reflect(Reflector& r) {
  r.field("handGrabber", handGrabber);
  r.field("enemyCollider", enemyCollider);
  r.field("Right_hand_attack", Right_hand_attack);
  r.field("Left_hand_attack", Left_hand_attack);
  r.field("Right_leg_attack", Right_leg_attack);
  r.field("Left_leg_attack", Left_leg_attack);
  r.field("GameControls", GameControls);
  // These strings are the names callers use, so renaming a method here does not rename its
  // operation.
  r.op("disableControls", [this] { disableControls(); });
  r.op("show_deadDialog", [this] { show_deadDialog(); });
  r.op("make_clap_false", [this] { make_clap_false(); });
  r.op("make_Hand_grab", [this] { make_Hand_grab(); });
  r.op("relieve_enenmy", [this] { relieve_enenmy(); });
  r.op("right_arm_attack_On", [this] { right_arm_attack_On(); });
  r.op("right_arm_attack_Off", [this] { right_arm_attack_Off(); });
  r.op("left_arm_attack_On", [this] { left_arm_attack_On(); });
  r.op("left_arm_attack_Off", [this] { left_arm_attack_Off(); });
  r.op("right_leg_attack_On", [this] { right_leg_attack_On(); });
  r.op("right_leg_attack_Off", [this] { right_leg_attack_Off(); });
  r.op("left_leg_attack_On", [this] { left_leg_attack_On(); });
  r.op("left_leg_attack_Off", [this] { left_leg_attack_Off(); });
  r.op("Attack_FX", [this] { Attack_FX(); });
}

}  // namespace vorn
