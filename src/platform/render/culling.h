// What the renderer draws, as rules both it and the headless draw counts follow: which mesh
// renderers take part, and which of them one camera's view keeps.
#pragma once
#include <concepts>
#include <cstdint>
#include <optional>

#include "platform/math/bounds.h"
#include "platform/math/math.h"
#include "platform/render/cull_group.h"
#include "platform/render/frustum.h"

namespace vorn {

class Camera;
class MeshRenderer;
class Renderer;
struct RenderSettings;

// One camera's view for culling.
struct CullView {
  Frustum frustum;
  uint32_t cullingMask = ~0u;
  Vec3 eye{0, 0, 0};
  float drawDistance = 1e30f;  // nothing further than this shows (the end of the fog)
  // A round mesh whose thinnest half-size over its distance is below this is drawn coarse;
  // 0: never.
  float coarseBelow = 0;
};

// Nothing past the end of the fog is drawn: it would come out in the fog's colour anyway.
float drawDistance(const RenderSettings& settings);
CullView cullViewOf(const Camera& camera, const RenderSettings& settings);
// The camera's CullView::coarseBelow: a round mesh is drawn coarse where its radius would cover
// under a thirty-sixth of half the picture's height (ten pixels at 720 rows), which is where
// twelve steps round and eight look alike.
float coarseBelow(const Camera& camera);

// A live mesh renderer that draws something (fully transparent ones draw nothing).
bool takesPart(const MeshRenderer& r);
// Whether `view` keeps a mesh with world bounds `b` on the layer with bit `layerBit`.
bool keeps(const CullView& view, const Bounds& b, uint32_t layerBit);
// Whether bounds `b` come nearer `view`'s eye than its draw distance (the last test of keeps).
bool withinDrawDistance(const CullView& view, const Bounds& b);
// Whether a solid mesh with world bounds `b` is drawn with its coarse mesh in `view`.
bool drawnCoarse(const CullView& view, const Bounds& b);
// The same for renderer `r`, whose world bounds `bounds()` gives: the round parts of a
// character culled together (cull_group.h) turn coarse all at once, as its group says, so a body
// never shows coarse and fine parts side by side (and its bounds are not asked); any other
// renderer by its own bounds.
template <std::invocable BoundsOf>
bool drawnCoarse(const CullView& view, const Renderer& r, BoundsOf&& bounds) {
  if (const std::optional<bool> together = CullGroup::drawsCoarse(r, view.eye, view.coarseBelow)) return *together;
  return drawnCoarse(view, bounds());
}
inline bool drawnCoarse(const CullView& view, const Renderer& r, const Bounds& b) {
  return drawnCoarse(view, r, [&b]() -> const Bounds& { return b; });
}

}  // namespace vorn
