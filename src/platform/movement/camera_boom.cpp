#include "platform/movement/camera_boom.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"

namespace vorn {

float stepBoom(CameraBoom& boom, float wanted, float allowed, float dt, const CameraBoomSettings& settings) {
  if (!std::isfinite(wanted) || wanted < 0) wanted = 0;
  allowed = std::isfinite(allowed) ? std::clamp(allowed, 0.0f, wanted) : wanted;
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  // Millimetres of wobble in a probe that hits the same wall are no pull-in.
  constexpr float kPullInSlack = 1e-3f;
  if (boom.distance < 0 || allowed < boom.distance - kPullInSlack) {
    boom.distance = allowed;
    boom.velocity = 0;
    boom.clearFor = 0;
    return boom.distance;
  }
  // Blocked right where the camera sits is no clear way out, however often it flickers clear.
  constexpr float kStillBlocked = 0.05f;
  const bool blockedHere = allowed < wanted - kPullInSlack && allowed <= boom.distance + kStillBlocked;
  boom.clearFor = blockedHere ? 0.0f : boom.clearFor + dt;
  if (boom.clearFor >= settings.holdTime && dt > 0) {
    boom.distance = math::smoothDamp(boom.distance, allowed, boom.velocity, settings.easeOutTime, dt);
  }
  // The last millimetres of the ease are not worth a smoothing tail.
  constexpr float kSettled = 5e-3f;
  if (boom.distance >= allowed - kSettled) {
    boom.distance = allowed;
    boom.velocity = 0;
  }
  return boom.distance;
}

}  // namespace vorn
