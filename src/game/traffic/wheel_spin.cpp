/*
 * Turns the distance moved along the vehicle's heading into one roll angle shared by the wheels.
 * start() must record the position and rest rotations first; lateUpdate() then rebuilds each wheel
 * from its rest rotation, so rounding errors do not build up in the wheels.
 */
#include "game/traffic/wheel_spin.h"

#include <cmath>

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(WheelSpin);

void WheelSpin::start() {
  last_ = transform().position();
  rest_.clear();
  // A missing wheel still gets an entry, which keeps rest_ aligned with wheels.
  for (const ObjectRef& w : wheels) rest_.push_back(w ? w->transform().localRotation() : math::kIdentity);
}

void WheelSpin::lateUpdate() {
  Vec3 now = transform().position();
  float travelled = glm::dot(now - last_, transform().forward());
  last_ = now;
  if (std::abs(travelled) < 1e-6f || radius <= 0) return;
  // Moving 0.35 at a radius of 0.35 adds one radian, about 57.3 degrees; reversing subtracts.
  angle_ = std::fmod(angle_ + travelled / radius * math::kRad2Deg, 360.0f);
  const Quat roll = glm::angleAxis(angle_ * math::kDeg2Rad, math::kRight);
  for (size_t i = 0; i < wheels.size() && i < rest_.size(); ++i)
    if (GameObject* wheel = wheels[i].get()) wheel->transform().setLocalRotation(roll * rest_[i]);
}

void WheelSpin::reflect(Reflector& r) {
  r.field("wheels", wheels);
  r.field("radius", radius);
}

}  // namespace vorn
