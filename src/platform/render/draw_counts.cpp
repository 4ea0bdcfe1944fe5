/*
 * Keeps the latest frame's triangle and vertex counts together with who supplied them. Whichever
 * reporter calls last replaces both, wanted() reads the source to decide whether headless counting
 * is needed, and dump writes the result as JSON. The cost of a built-in mesh comes from a table
 * filled once.
 */
#include "platform/render/draw_counts.h"

#include <memory>

#include <array>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"

namespace vorn {

const DrawCounts& oneDraw(MeshKind kind, bool coarse) {
  // Filled on the first call for every kind in both forms; being static, it keeps the returned
  // references valid, and later calls only index it.
  static const auto table = [] {
    std::array<std::array<DrawCounts, 2>, std::size(kMeshKindNames)> t;
    for (size_t k = 0; k < t.size(); ++k)
      for (bool c : {false, true}) {
        const MeshData& mesh = builtinMesh(static_cast<MeshKind>(k), c);
        // The division drops its remainder per mesh: two meshes of 5 vertices add 1 + 1 = 2, not
        // 10 / 3 = 3.
        t[k][c] = {mesh.triangleCount(), mesh.vertexCount(), mesh.vertexCount() / 3};
      }
    return t;
  }();
  return table[static_cast<size_t>(kind)][coarse];
}

FrameDrawCounts& FrameDrawCounts::of(World& world) {
  if (auto* c = world.service<FrameDrawCounts>()) return *c;
  return world.addService(std::make_shared<FrameDrawCounts>());
}

void FrameDrawCounts::reportDrawn(const DrawCounts& c) {
  counts_ = c;
  source_ = Source::Renderer;
}

// Replaces the source unconditionally, so ask wanted() first: after reportDrawn this would relabel
// the counts and let wanted() turn true again.
void FrameDrawCounts::reportCounted(const DrawCounts& c) {
  counts_ = c;
  source_ = Source::Visibility;
}

DrawCounts FrameDrawCounts::predict(World& world) {
  return VisibilitySystem::of(world).count(RenderSettings::of(world));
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
