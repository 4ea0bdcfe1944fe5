/*
 * Each frame advances the angle by elapsed time, and place() turns it into a point on the circle
 * and a rotation towards the target.
 */
#include "game/menus/orbit_view.h"

#include <cmath>

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(OrbitView);

void OrbitView::lateUpdate() {
  // Wrapping keeps the angle small, so a long-running menu loses no float precision.
  angle = std::fmod(angle + degreesPerSecond * time().deltaTime, 360.0f);
  place();
}

void OrbitView::place() {
  const float a = glm::radians(angle);
  // With radius 40, angle 0 gives an offset of (0, height, -40) and angle 90 gives (-40, height,
  // 0).
  Vec3 at = centre + Vec3(std::sin(a) * -radius, height, std::cos(a) * -radius);
  Vec3 target = centre + Vec3(0, lookHeight, 0);
  transform().setPositionAndRotation(at, math::lookRotation(target - at));
}

void OrbitView::reflect(Reflector& r) {
  r.field("centre", centre);
  r.field("radius", radius);
  r.field("height", height);
  r.field("lookHeight", lookHeight);
  r.field("degreesPerSecond", degreesPerSecond);
  r.field("angle", angle);
}

}  // namespace vorn
