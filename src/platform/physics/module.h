// The physics module: adds the Physics service, its step and the particle stage to a world.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::physics {

// Adds the Physics service (PhysicsStep stage) and advances particle systems after
// lateUpdate (AfterLateUpdate stage). Safe to call once per world.
void install(World& world);

}  // namespace vorn::physics
