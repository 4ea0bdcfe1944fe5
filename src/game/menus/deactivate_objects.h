// Removes its own object `timer` seconds after its first frame (short-lived effects): the
// object is destroyed, not merely switched off.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class DeactivateObjects : public Component {
  VORN_COMPONENT(DeactivateObjects)

 public:
  DeactivateObjects() = default;
  explicit DeactivateObjects(float seconds) : timer(seconds) {}

  void start() override { DeactivateAfterTimer(); }
  void DeactivateAfterTimer() { world().destroy(gameObject(), timer); }
  void reflect(Reflector& r) override;

  float timer = 2;
};

}  // namespace vorn
