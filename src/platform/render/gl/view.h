// Private to the render/gl module.
// One camera's view of the scene for the 3D passes.
#pragma once
#include <cstdint>

#include "platform/math/math.h"
#include "platform/render/culling.h"

namespace vorn::gl {

struct View : CullView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Mat4 viewProjection{1.0f};
  Vec3 forward{0, 0, 1};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
};

}  // namespace vorn::gl
