#include "game/combat/grab_slam.h"

#include "game/combat/health_script.h"
#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/movement/character_controller.h"

namespace vorn {

VORN_REGISTER_COMPONENT(GrabSlam);

void GrabSlam::start() {
  controller = gameObject().getComponent<CharacterController>();
  animator = gameObject().getComponentInChildren<Animator>();
}

void GrabSlam::update() {
  CharacterController* c = controller.get();
  Animator* a = animator.get();
  Input* input = world().service<Input>();
  if (!c || !a || !input) return;
  // A fallen hero starts nothing: the grab would cut off the clip that ends the game.
  if (HealthScript::hasDied(gameObject())) return;
  if (c->isGrounded() && input->keyDown(kGrabKey)) a->play(kGrabState);
}

void GrabSlam::reflect(Reflector& r) {
  r.field("controller", controller);
  r.field("animator", animator);
}

}  // namespace vorn
