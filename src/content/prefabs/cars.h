// The traffic's car templates, registered by their resource paths ("Car/Ambulance" ...
// "Car/VanB", the table WaveSystem draws from): each a different vehicle built from primitives,
// tagged "Ped", with a kinematic body and a solid box (it shoves the hero, it is stood on), the
// waypoint follower and rolling wheels.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

void registerCars(World& world);

}  // namespace vorn::content
