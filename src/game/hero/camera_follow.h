// Moves its object (a camera) smoothly after a target at a fixed world offset, looking at it.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class CameraFollow : public Component {
  VORN_COMPONENT(CameraFollow)

 public:
  void lateUpdate() override;
  void reflect(Reflector& r) override;

  ObjectRef target;
  float smoothSpeed = 0.125f;  // smoothing time in seconds
  Vec3 offset{0, 0, 0};

 private:
  Vec3 velocity{0, 0, 0};
};

}  // namespace vorn
