/*
 * Extracts six planes from a view-projection matrix and tests points, boxes and groups of boxes
 * against them. A caller walking a hierarchy passes the plane mask that side() has reduced on to
 * the tests of what lies within, so planes already settled are not tested again.
 */
#include "platform/render/frustum.h"

#include <bit>
#include <cmath>

namespace vorn {

Frustum::Frustum(const Mat4& m) {
  // Gribb-Hartmann: each plane is the fourth row plus or minus one of the others.
  Vec4 row[4];
  // Mat4 is indexed column first, so a row has to be gathered across the four columns.
  for (int i = 0; i < 4; ++i) row[i] = Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
  planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
             row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (Vec4& p : planes_) {
    // Dividing by the normal's length alone makes w a distance in world units, which the radii and
    // extents below are compared with.
    float len = glm::length(Vec3(p));
    if (len > 0) p /= len;
  }
}

bool Frustum::intersects(const Bounds& b, uint8_t planes) const {
  // Each pass takes the lowest set bit and clears it: 0b1010 visits plane 1, then plane 3.
  for (unsigned left = planes; left; left &= left - 1) {
    const Vec4& p = planes_[std::countr_zero(left)];
    Vec3 n(p);
    // Distance of the box corner furthest along the plane normal.
    float reach = glm::dot(glm::abs(n), b.extents);
    if (glm::dot(n, b.center) + p.w + reach < 0) return false;
  }
  return true;
}

bool Frustum::contains(const Vec3& pt) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), pt) + p.w < 0) return false;
  return true;
}

Frustum::Side Frustum::side(const Sphere& s, uint8_t& planes) const {
  for (unsigned left = planes; left; left &= left - 1) {
    const unsigned i = std::countr_zero(left);
    const Vec4& p = planes_[i];
    const float d = glm::dot(Vec3(p), s.center) + p.w;
    if (d + s.outer < 0) return Side::Outside;
    // With every centre inside this plane no box can fail it, since a box's reach only adds to its
    // centre's distance.
    if (d - s.inner >= 0) planes &= static_cast<uint8_t>(~(1u << i));
  }
  return planes ? Side::Crossing : Side::Inside;
}

Frustum::Side Frustum::side(const Bounds& b, uint8_t& planes) const {
  for (unsigned left = planes; left; left &= left - 1) {
    const unsigned i = std::countr_zero(left);
    const Vec4& p = planes_[i];
    const Vec3 n(p);
    const float along = glm::dot(n, b.center), reach = glm::dot(glm::abs(n), b.extents);
    // Rounding error grows with the terms summed, so the margin does too: along 1000, w -990 and
    // reach 5 give about 0.02. The constant keeps it above zero when all terms are zero.
    const float room = 1e-5f * (std::abs(along) + std::abs(p.w) + reach) + 1e-6f;
    const float d = along + p.w;
    if (d + reach + room < 0) return Side::Outside;
    if (d - reach - room >= 0) planes &= static_cast<uint8_t>(~(1u << i));
  }
  return planes ? Side::Crossing : Side::Inside;
}

}  // namespace vorn
