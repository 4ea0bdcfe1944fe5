// The triangles and vertices of what is drawn in a frame, as a world service. The window's
// renderer reports what it really drew after each frame; with no renderer drawing (headless),
// the visibility stage counts what the renderer would draw, by the same culling rules and in
// the walk that sets the visible flags (visibility.h), while anyone watches the counts.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/core/fwd.h"

namespace vorn {

enum class MeshKind;

struct DrawCounts {
  int triangles = 0;       // of the meshes drawn (index count / 3 each)
  int vertices = 0;        // of the meshes drawn
  int approxPolygons = 0;  // each mesh's vertex count / 3, summed
  bool operator==(const DrawCounts&) const = default;
  DrawCounts& operator+=(const DrawCounts& o) {
    triangles += o.triangles;
    vertices += o.vertices;
    approxPolygons += o.approxPolygons;
    return *this;
  }
  DrawCounts& operator-=(const DrawCounts& o) {
    triangles -= o.triangles;
    vertices -= o.vertices;
    approxPolygons -= o.approxPolygons;
    return *this;
  }
};

// What one draw of a built-in mesh (its coarse form when `coarse`) adds to the counts, read off
// the meshes once: a crowd's frame counts thousands of draws.
const DrawCounts& oneDraw(MeshKind kind, bool coarse);

class FrameDrawCounts {
 public:
  enum class Source { None, Renderer, Visibility };

  // The world's counts, added on first use.
  static FrameDrawCounts& of(World& world);

  // The latest frame's counts: the renderer's own once it has drawn, else the visibility
  // stage's. Zero before either.
  const DrawCounts& counts() const { return counts_; }
  Source source() const { return source_; }

  // The renderer, after each frame it drew.
  void reportDrawn(const DrawCounts& c);
  // Consumers that want headless counts (the statistics overlay) hold a watch while enabled.
  void watch() { ++watchers_; }
  void unwatch() {
    if (watchers_ > 0) --watchers_;
  }
  // Whether the visibility stage counts: someone watches and no renderer reports.
  bool wanted() const { return watchers_ > 0 && source_ != Source::Renderer; }
  // The visibility stage's count of the frame.
  void reportCounted(const DrawCounts& c);

  // Every active camera's drawn meshes now, summed over the cameras (a mesh two cameras draw
  // counts twice, as the renderer draws it twice), in a walk of its own.
  static DrawCounts predict(World& world);

  // The state dump's "drawCounts" section: the counts and where they come from.
  void dump(nlohmann::json& out) const;

 private:
  DrawCounts counts_;
  Source source_ = Source::None;
  int watchers_ = 0;
};

}  // namespace vorn
