// A character controller whose velocity and ground contact the test sets.
#pragma once
#include "platform/movement/character_controller.h"

namespace vorn::testing {

class FakeController : public CharacterController {
  VORN_COMPONENT(FakeController)

 public:
  Vec3 velocity() const override { return v; }
  Vec3 movementVelocity() const override { return v; }
  bool isGrounded() const override { return grounded; }

  Vec3 v{0, 0, 0};
  bool grounded = true;
};

}  // namespace vorn::testing
