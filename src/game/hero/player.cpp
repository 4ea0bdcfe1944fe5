/*
 * Scales both axes by the frame time, so speed does not depend on frame rate: at moveSpeed 20,
 * full "Vertical" for half a second covers 10 units.
 */
#include "game/hero/player.h"

#include "platform/core/type_registry.h"
#include "platform/input/input.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Player);

void Player::update() {
  const Input* input = world().service<Input>();
  if (!input) return;
  const float dt = time().deltaTime;
  transform().setPosition(transform().position() + transform().forward() * moveSpeed * input->getAxis("Vertical") * dt);
  transform().rotate(Vec3(0, rotationSpeed * input->getAxis("Horizontal") * dt, 0));
}

void Player::reflect(Reflector& r) {
  r.field("moveSpeed", moveSpeed);
  r.field("rotationSpeed", rotationSpeed);
}

}  // namespace vorn
