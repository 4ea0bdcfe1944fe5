/*
 * Moves the object through its transform and jumps through its rigid body, both from update;
 * without a body it still slides but does not jump.
 */
#include "game/hero/pmovement.h"

#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Pmovement);

void Pmovement::start() { rb = gameObject().getComponent<Rigidbody>(); }

void Pmovement::update() {
  const Input* input = world().service<Input>();
  if (!input) return;
  Vec3 move(input->getAxis("Horizontal"), 0, input->getAxis("Vertical"));
  transform().translate(move * speed * time().deltaTime);  // in its own axes
  // Asked in update because a press shows for a single frame, which a physics step could miss.
  if (input->getButtonDown("Jump"))
    if (Rigidbody* body = rb.get()) body->addForce(Vec3(0, kJumpImpulse, 0), ForceMode::Impulse);
}

void Pmovement::reflect(Reflector& r) {
  r.field("speed", speed);
  r.field("rb", rb);
}

}  // namespace vorn
