// A view volume as six inward-facing planes, taken from a view-projection matrix.
#pragma once
#include <array>
#include <cstdint>

#include "platform/math/bounds.h"
#include "platform/math/math.h"

namespace vorn {

class Frustum {
 public:
  Frustum() = default;
  // Planes of clip space -w <= x, y, z <= w (OpenGL depth range) for `viewProjection`.
  explicit Frustum(const Mat4& viewProjection);
  static constexpr uint8_t kAllPlanes = 63;
  // True when any part of the box may be inside (the usual conservative box test), against the
  // planes with their bit set in `planes` (the others being known to hold the box's centre).
  bool intersects(const Bounds& b, uint8_t planes = kAllPlanes) const;
  bool contains(const Vec3& p) const;

  // Boxes whose centres all lie within `inner` of `center`, and which all lie within `outer`.
  struct Sphere {
    Vec3 center{0, 0, 0};
    float inner = 0;
    float outer = 0;
  };
  // Inside: intersects() is true of every such box (each centre is inside); Outside: false of
  // every one (all beyond one plane); Crossing: it depends on the box. Only the planes with
  // their bit set in `planes` are tested, and those every centre is inside of are cleared: what
  // is left are the planes each box must still be tested against.
  enum class Side : uint8_t { Outside, Inside, Crossing };
  Side side(const Sphere& s, uint8_t& planes) const;
  // Inside: intersects() is true of every box within `b`; Outside: false of every one; with
  // room for float rounding, so a box near a plane is Crossing. Only the planes with their bit
  // set in `planes` are tested (a box within one wholly inside a plane is inside it too), and
  // those `b` is wholly inside of are cleared.
  Side side(const Bounds& b, uint8_t& planes) const;

 private:
  std::array<Vec4, 6> planes_{};  // xyz normal (inward), w distance
};

}  // namespace vorn
