/*
 * Copies the hero Animator's "IsGrounded" flag to the active state of the direct children on every
 * update.
 */
#include "game/combat/fight_controls_handler.h"

#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(FightControlsHandler);

void FightControlsHandler::start() {
  if (GameObject* hero = world().findWithTag("Player")) anim = hero->getComponentInChildren<Animator>();
}

void FightControlsHandler::update() {
  Animator* a = anim.get();
  if (!a) return;
  bool grounded = a->getBool("IsGrounded");
  Transform& t = transform();
  // The children are switched, not this object, because its own update must keep running to show
  // them again.
  for (size_t i = 0; i < t.childCount(); ++i) t.child(i).gameObject().setActive(grounded);
}

void FightControlsHandler::reflect(Reflector& r) { r.field("anim", anim); }

}  // namespace vorn
