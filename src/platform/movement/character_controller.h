// The general controller interface: what other components ask of any character controller,
// whatever moves it.
#pragma once
#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/movement/vector_event.h"

namespace vorn {

class CharacterController : public Component {
 public:
  // The velocity the controller gave the body in its last active physics step (it stands
  // still while the controller is disabled).
  virtual Vec3 velocity() const = 0;
  // The part of velocity() that comes from the movement input.
  virtual Vec3 movementVelocity() const = 0;
  // On the ground or sliding down a slope too steep to stand on.
  virtual bool isGrounded() const = 0;

  // Raised during the physics step in which the character regains ground contact (with the
  // momentum it landed with) and in which it jumps (with the momentum after the jump).
  VectorEvent onLand;
  VectorEvent onJump;
};

}  // namespace vorn
