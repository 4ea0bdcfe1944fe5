// A view volume as six inward-facing planes, taken from a view-projection matrix.
#pragma once
#include <array>

#include "platform/math/bounds.h"
#include "platform/math/math.h"

namespace vorn {

class Frustum {
 public:
  Frustum() = default;
  // Planes of clip space -w <= x, y, z <= w (OpenGL depth range) for `viewProjection`.
  explicit Frustum(const Mat4& viewProjection);
  // True when any part of the box may be inside (the usual conservative box test).
  bool intersects(const Bounds& b) const;
  bool contains(const Vec3& p) const;

 private:
  std::array<Vec4, 6> planes_{};  // xyz normal (inward), w distance
};

}  // namespace vorn
