/*
 * Condenses a camera and the render settings into a CullView, against which each mesh's world
 * bounds are then tested for visibility and for coarse drawing.
 */
#include "platform/render/culling.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace vorn {

float drawDistance(const RenderSettings& s) { return s.fog && s.fogEnd > s.fogStart ? s.fogEnd : 1e30f; }

CullView cullViewOf(const Camera& camera, const RenderSettings& settings) {
  CullView v;
  v.frustum = camera.frustum();
  v.cullingMask = camera.cullingMask;
  v.eye = camera.transform().position();
  v.drawDistance = drawDistance(settings);
  v.coarseBelow = coarseBelow(camera);
  return v;
}

float coarseBelow(const Camera& camera) {
  return std::tan(glm::radians(camera.fieldOfView) * 0.5f) / 36.0f;
}

bool takesPart(const MeshRenderer& r) { return r.isActiveAndEnabled() && !r.drawsNothing(); }

bool keeps(const CullView& view, const Bounds& b, uint32_t layerBit) {
  return (layerBit & view.cullingMask) && view.frustum.intersects(b) && withinDrawDistance(view, b);
}

bool withinDrawDistance(const CullView& view, const Bounds& b) {
  // The box counts by the near side of its bounding sphere: a centre 110 away with extents of
  // length 15 gives 95 and passes a limit of 100.
  return glm::distance(view.eye, b.center) - glm::length(b.extents) <= view.drawDistance;
}

bool drawnCoarse(const CullView& view, const Bounds& b) {
  const float thinnest = std::min({b.extents.x, b.extents.y, b.extents.z});
  // At a 60 degree field of view coarseBelow is 0.577 / 36 = 0.016, so a half-size of 0.5 turns
  // coarse beyond about 31 units.
  return thinnest < view.coarseBelow * glm::distance(view.eye, b.center);
}

}  // namespace vorn
