/*
 * Finds the Animator at start, then turns key presses into attack states played directly, without
 * passing through PlayerAttack's combo.
 */
#include "game/combat/attack_controller.h"

#include "game/combat/health_script.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AttackController);

void AttackController::start() { anim = gameObject().getComponentInChildren<Animator>(); }

void AttackController::update() {
  Animator* a = anim.get();
  Input* input = world().service<Input>();
  if (!a || !input || HealthScript::hasDied(gameObject())) return;
  // The upper bound is exclusive: the draw is 0 or 1, an even chance for either clip.
  if (input->keyDown("R")) a->play(randomRange(0, 2) == 0 ? "Punch1" : "Punch2");
  if (input->keyDown("T")) a->play(randomRange(0, 2) == 0 ? "Kick1" : "Kick2");
}

}  // namespace vorn
