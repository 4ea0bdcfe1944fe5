/*
 * Two components that work through an Animator: one shows its child objects only while the hero is
 * grounded, the other plays a random punch on R or kick on T.
 */
#include "combat/fight_controls_handler.h"

#include "platform/math/random.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace vorn {

void FightControlsHandler::start() {
  if (GameObject* hero = world().findWithTag("Player")) anim = hero->getComponentInChildren<Animator>();
}

void FightControlsHandler::update() {
  Animator* a = anim.get();
  if (!a) return;
  bool grounded = a->getBool("IsGrounded");
  Transform& t = transform();
  // Only the children are switched, so the object that runs this update is not turned off by it.
  for (size_t i = 0; i < t.childCount(); ++i) t.child(i).gameObject().setActive(grounded);
}

void AttackController::start() { anim = gameObject().getComponentInChildren<Animator>(); }

void AttackController::update() {
  Animator* a = anim.get();
  Input* input = world().service<Input>();
  if (!a || !input) return;
  if (input->keyDown("R")) a->play(randomRange(0, 2) == 0 ? "Punch1" : "Punch2");
  if (input->keyDown("T")) a->play(randomRange(0, 2) == 0 ? "Kick1" : "Kick2");
}

}  // namespace vorn
