// TurnTowardVelocity: turns its object (the character's model) to face the way its character
// controller walks, quickly at first and easing in, so turns read clearly but never snap.
#pragma once
#include "platform/core/component.h"
#include "platform/movement/character_controller.h"

namespace vorn {

class TurnTowardVelocity : public Component {
  VORN_COMPONENT(TurnTowardVelocity)
 public:
  float turnResponsiveness = 12.0f;  // 1/s: the share of the remaining turn made per second
  float minTurnSpeed = 90.0f;        // degrees per second, so the last few degrees finish
  float minSpeed = 0.3f;             // slower than this (m/s) keeps the facing
  // The controller followed; empty: the nearest one on this object or above it.
  Ref<CharacterController> controller;

  void reflect(Reflector& r) override;

 protected:
  void onCreate() override;
  void lateUpdate() override;
};

// The new yaw (degrees) of a model at `yaw` turning towards `targetYaw` for `dt` seconds.
float turnYawToward(float yaw, float targetYaw, float dt, float responsiveness, float minTurnSpeed);

}  // namespace vorn
