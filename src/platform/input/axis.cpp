#include "platform/input/axis.h"

#include "platform/math/math.h"

namespace vorn {

void AxisState::advance(float dt) {
  if (target != 0) {
    // Reversing snaps through zero at once instead of gliding back first.
    if (def.snap && value != 0 && (value > 0) != (target > 0)) value = 0;
    value = math::moveTowards(value, target, def.sensitivity * dt);
  } else {
    value = math::moveTowards(value, 0, def.gravity * dt);
  }
}

}  // namespace vorn
