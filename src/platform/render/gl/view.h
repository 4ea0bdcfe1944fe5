// Private to the render/gl module.
// One camera's view of the scene for the 3D passes.
#pragma once
#include <cstdint>

#include "platform/math/math.h"
#include "platform/render/frustum.h"

namespace vorn::gl {

struct View {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Mat4 viewProjection{1.0f};
  Vec3 eye{0, 0, 0};
  Vec3 forward{0, 0, 1};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Frustum frustum;
  uint32_t cullingMask = ~0u;
  float drawDistance = 1e30f;  // nothing further than this shows (the end of the fog)
};

}  // namespace vorn::gl
