/*
 * Keeps a polyline's points and works out where they lie in world space and which box encloses
 * them; both answers depend on useWorldSpace, since stored points are either final or still need
 * the object's transform.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::setPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n)), Vec3(0)); }

void LineRenderer::setPosition(int index, const Vec3& p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3(0);
}

void LineRenderer::worldPositions(std::vector<Vec3>& out) const {
  out.clear();
  if (useWorldSpace) return out.assign(positions.begin(), positions.end());
  for (const Vec3& p : positions) out.push_back(transform().transformPoint(p));
}

Bounds LineRenderer::localBounds() const {
  if (positions.empty()) return {};
  Bounds b{positions[0], Vec3(0)};
  for (const Vec3& p : positions) b.encapsulate(p);
  // Half the width goes on every axis, because the ribbon turns with the camera: a width of 0.1
  // adds 0.05 a side.
  b.extents += Vec3(width * 0.5f);
  return b;
}

Bounds LineRenderer::bounds() const {
  // These points already give a world box, so the transform must not be applied again.
  if (useWorldSpace) return positions.empty() ? Bounds{transform().position(), Vec3(0)} : localBounds();
  return Renderer::bounds();
}

void LineRenderer::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.field("positions", positions);
  r.field("width", width);
  r.field("useWorldSpace", useWorldSpace);
}

}  // namespace vorn
