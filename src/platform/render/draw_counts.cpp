#include "platform/render/draw_counts.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/cull_group.h"
#include "platform/render/culling.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"

namespace vorn {

FrameDrawCounts& FrameDrawCounts::of(World& world) {
  if (auto* c = world.service<FrameDrawCounts>()) return *c;
  return world.addService(std::make_shared<FrameDrawCounts>());
}

void FrameDrawCounts::reportDrawn(const DrawCounts& c) {
  counts_ = c;
  source_ = Source::Renderer;
}

void FrameDrawCounts::update(World& world) {
  if (watchers_ == 0 || source_ == Source::Renderer) return;
  counts_ = predict(world);
  source_ = Source::Visibility;
}

DrawCounts FrameDrawCounts::predict(World& world) {
  DrawCounts out;
  const RenderSettings& settings = RenderSettings::of(world);
  VisibilitySystem& vis = VisibilitySystem::of(world);
  const uint64_t pass = CullGroup::beginPass();
  size_t viewIndex = 0;
  for (Camera* cam : vis.activeCameras()) {
    CullView view = cullViewOf(*cam, settings);
    const size_t i = viewIndex++;
    for (Renderer* r : vis.renderers()) {
      const MeshRenderer* mr = r->asMeshRenderer();
      if (!mr || !takesPart(*mr) || !(layerBit(mr->gameObject().layer()) & view.cullingMask)) continue;
      // keeps(), answered by the renderer's group where it can be: a group wholly in view and
      // near enough decides without the renderer's bounds.
      const Frustum::Side side = CullGroup::sideOf(*mr, view.frustum, pass, i);
      if (side == Frustum::Side::Outside) continue;
      if (side == Frustum::Side::Crossing || !CullGroup::centresWithin(*mr, view.eye, view.drawDistance)) {
        const Bounds& b = mr->bounds();
        if ((side == Frustum::Side::Crossing && !view.frustum.intersects(b)) || !withinDrawDistance(view, b)) continue;
      }
      // Glass is drawn far to near mesh by mesh, never coarse.
      const bool coarse = hasCoarseMesh(mr->mesh) && !mr->isTransparent() &&
                          (CullGroup::surelyCoarse(*mr, view.eye, view.coarseBelow) || drawnCoarse(view, mr->bounds()));
      const MeshData& mesh = builtinMesh(mr->mesh, coarse);
      out.triangles += mesh.triangleCount();
      out.vertices += mesh.vertexCount();
      out.approxPolygons += mesh.vertexCount() / 3;
    }
  }
  return out;
}

void FrameDrawCounts::dump(nlohmann::json& out) const {
  const char* source = source_ == Source::Renderer     ? "renderer"
                       : source_ == Source::Visibility ? "visibility"
                                                       : "none";
  const char* note = source_ == Source::Renderer ? "what the renderer drew in its latest frame"
                     : source_ == Source::Visibility
                         ? "headless: what the renderer would draw, counted by the visibility stage"
                         : "nothing counted yet (no renderer, nobody watching)";
  out = {{"source", source},
         {"note", note},
         {"triangles", counts_.triangles},
         {"vertices", counts_.vertices},
         {"approxPolygons", counts_.approxPolygons}};
}

}  // namespace vorn
