// Slides its object along its own axes on the named axes and kicks its rigid body upwards
// whenever the jump button goes down (in the air too).
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Rigidbody;

class Pmovement : public Component {
  VORN_COMPONENT(Pmovement)

 public:
  static constexpr float kJumpImpulse = 35;

  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  Ref<Rigidbody> rb;

 private:
  float speed = 5;
};

}  // namespace vorn
