// WheelSpin: rolls a vehicle's wheels by as far as the vehicle moved along its heading since the
// last frame, so they turn at whatever speed it drives (and stand still when it stops).
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class WheelSpin : public Component {
  VORN_COMPONENT(WheelSpin)

 public:
  std::vector<ObjectRef> wheels;  // each rolls about the vehicle's right (its parent's x axis)
  float radius = 0.35f;           // metres

  void start() override;
  void lateUpdate() override;
  void reflect(Reflector& r) override;

 private:
  Vec3 last_{0, 0, 0};
  std::vector<Quat> rest_;  // each wheel's own rotation before any rolling
  float angle_ = 0;  // degrees rolled so far
};

}  // namespace vorn
