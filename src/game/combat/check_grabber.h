// The hero's hand while a grab is open: catches the first grabbable body within reach, holds
// it in the hand and plays its hanging state.
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class Collider;

class CheckGrabber : public Component {
  VORN_COMPONENT(CheckGrabber)

 public:
  static constexpr float kReach = 0.5f;

  void update() override;
  void reflect(Reflector& r) override;

  uint32_t collisionLayerMask = 0;

 private:
  std::vector<Collider*> found_;  // the overlap query's reusable result
};

}  // namespace vorn
