// A plain seeker: walks its object towards a target by moving the position directly.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Rigidbody;

class EnemyAI : public Component {
  VORN_COMPONENT(EnemyAI)

 public:
  static constexpr float kStopDistance = 2.0f;

  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  ObjectRef target;
  float movespeed = 2;

 private:
  Ref<Rigidbody> rb;
};

}  // namespace vorn
