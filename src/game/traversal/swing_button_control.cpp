/*
 * Polls the hero's "IsGrounded" animator flag every frame to show or hide the swing button, and
 * does nothing until both the animator and the button are known.
 */
#include "game/traversal/swing_button_control.h"

#include "game/shared/my_button.h"
#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(SwingButtonControl);

void SwingButtonControl::start() {
  if (GameObject* hero = world().findWithTag("Player")) playeranim = hero->getComponentInChildren<Animator>();
}

void SwingButtonControl::update() {
  Animator* a = playeranim.get();
  GameObject* button = swingBtn.get();
  if (!a || !button) return;
  if (a->getBool("IsGrounded")) {
    // GrapplingGun ends its swing on reading buttonPressed as false, not on the button being
    // hidden, so the flag must be cleared as well.
    if (auto* b = button->getComponent<MyButton>()) b->buttonPressed = false;
    button->setActive(false);
  } else {
    button->setActive(true);
  }
}

void SwingButtonControl::swingControl() {
  if (GameObject* button = swingBtn.get()) button->setActive(true);
}

void SwingButtonControl::reflect(Reflector& r) {
  r.field("swingBtn", swingBtn);
  r.field("playeranim", playeranim);
  r.op("swingControl", [this] { swingControl(); });
}

}  // namespace vorn
