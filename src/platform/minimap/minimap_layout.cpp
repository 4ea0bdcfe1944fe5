/*
 * Turns a subject's world offset from the view's centre into canvas pixels, with the view's
 * heading up, and clamps or refuses what falls outside the square.
 */
#include "platform/minimap/minimap_layout.h"

#include <algorithm>
#include <cmath>

namespace vorn {

bool placeIcon(const MinimapView& view, const MinimapSubject& s, MinimapIcon& out) {
  // Written as negations so that NaN is refused too.
  if (!(view.worldRadius > 0) || !(view.halfSizePx > 0)) return false;
  Vec3 rel = s.position - view.center;
  if (!std::isfinite(rel.x) || !std::isfinite(rel.z)) return false;
  float h = view.headingDeg * math::kDeg2Rad;
  Vec2 forward{std::sin(h), std::cos(h)};
  Vec2 right{std::cos(h), -std::sin(h)};
  Vec2 flat{rel.x, rel.z};
  Vec2 p = Vec2(glm::dot(flat, right), glm::dot(flat, forward)) * (view.halfSizePx / view.worldRadius);
  float reach = std::max(std::abs(p.x), std::abs(p.y));
  bool edge = reach > view.halfSizePx;
  if (edge) {
    if (!s.keepOnEdge) return false;
    // One factor for both axes keeps the direction: with a half size of 100, (200, 50) has reach
    // 200 and lands at (100, 25).
    p *= view.halfSizePx / reach;
  }
  out.object = s.object;
  out.icon = s.icon;
  out.color = s.color;
  out.position = view.centerPx + p;
  out.rotation = s.rotateWithObject ? math::wrapAngle180(s.yawDeg - view.headingDeg) : 0.0f;
  out.sizePx = s.sizePx;
  out.onEdge = edge;
  return true;
}

}  // namespace vorn
