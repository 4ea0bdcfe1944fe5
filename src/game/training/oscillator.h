// Swings or slides its object back and forth about where it started; each time the swing turns
// back from its far end it may switch a component off and on again (which re-arms a one-shot
// component such as the light attack point).
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Oscillator : public Component {
  VORN_COMPONENT(Oscillator)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  Vec3 travel{0, 0, 0};  // local offset at the ends of the swing
  Vec3 turn{0, 0, 0};    // local Euler angles at the ends, degrees
  float period = 2;      // seconds for a swing there and back
  Ref<Component> rearm;

 private:
  Vec3 basePosition_{0, 0, 0};
  Quat baseRotation_ = math::kIdentity;
  float phase_ = 0;  // 0..1 through the period
};

}  // namespace vorn
