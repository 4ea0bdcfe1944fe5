// WheelSpin: rolls a vehicle's wheels by as far as the vehicle moved along its heading since the
// last frame, so they turn at whatever speed it drives (and stand still when it stops).
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class WheelSpin : public Component {
  VORN_COMPONENT(WheelSpin)

 public:
  // Each rolls about the vehicle's right (its parent's x axis). Pooled: cars come and go.
  std::vector<ObjectRef, PoolAllocator<ObjectRef>> wheels;
  float radius = 0.35f;           // metres

  void start() override;
  void lateUpdate() override;
  void reflect(Reflector& r) override;

 private:
  Vec3 last_{0, 0, 0};
  std::vector<Quat, PoolAllocator<Quat>> rest_;  // each wheel's rest rotation; pooled: cars come and go
  float angle_ = 0;  // degrees rolled so far
};

}  // namespace vorn
