#include "platform/render/culling.h"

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
  return v;
}

bool takesPart(const MeshRenderer& r) { return r.isActiveAndEnabled() && !r.drawsNothing(); }

bool keeps(const CullView& view, const Bounds& b, uint32_t layerBit) {
  if (!(layerBit & view.cullingMask) || !view.frustum.intersects(b)) return false;
  return glm::distance(view.eye, b.center) - glm::length(b.extents) <= view.drawDistance;
}

}  // namespace vorn
