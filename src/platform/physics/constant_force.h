// ConstantForce: adds the same force (and torque) to its object's Rigidbody every step.
#pragma once
#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class ConstantForce : public Component {
  VORN_COMPONENT(ConstantForce)

 public:
  Vec3 force{0, 0, 0};          // world space, newtons
  Vec3 relativeForce{0, 0, 0};  // the body's local space
  Vec3 torque{0, 0, 0};         // world space
  Vec3 relativeTorque{0, 0, 0};

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;

  // Engine side: applies the forces for one step (before the simulation runs).
  void apply();
};

}  // namespace vorn
