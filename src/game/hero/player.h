// Drives its object like a tank on the named axes: forward and back along its own forward
// direction, turning about its own up axis.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class Player : public Component {
  VORN_COMPONENT(Player)

 public:
  void update() override;
  void reflect(Reflector& r) override;

  float moveSpeed = 20;
  float rotationSpeed = 30;
};

}  // namespace vorn
