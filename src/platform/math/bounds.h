// Axis-aligned box in world space (centre + half extents), as renderers and colliders report it.
#pragma once
#include <algorithm>

#include "platform/math/math.h"

namespace vorn {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};  // half the size on each axis

  static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool contains(const Vec3& p) const {
    Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool intersects(const Bounds& o) const {
    Vec3 d = glm::abs(o.center - center);
    Vec3 r = extents + o.extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
  }
  void encapsulate(const Vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void encapsulate(const Bounds& b) { *this = fromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
  // The world box around this local box placed by `m` (centre moved, extents through |M|).
  Bounds transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1.0f));
    Mat3 a(m);
    Vec3 e{0, 0, 0};
    for (int i = 0; i < 3; ++i) e += glm::abs(a[i]) * extents[i];
    return {c, e};
  }
};

}  // namespace vorn
