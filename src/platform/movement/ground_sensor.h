// Private to the movement module.
// The walker's ground sensor: the gap between the bottom of its collider and the ground below.
#pragma once
#include <cstdint>

#include "platform/core/fwd.h"
#include "platform/movement/walker_step.h"

namespace vorn {

// Where the feet are: the lowest point of the object's collider along -up.
struct FootShape {
  Vec3 center{0, 0, 0};  // world centre of the collider
  float footOffset = 1;  // from the centre down to the feet
  float radius = 0.5f;   // of the rounded bottom (0 for a flat one)
};
FootShape footShapeOf(const GameObject& obj, const Vec3& up);

// The ground below the feet, up to `reach` below them (the object's own colliders and triggers
// never count).
GroundProbe senseGround(World& world, const GameObject& obj, const Vec3& up, float reach, uint32_t layers);

}  // namespace vorn
