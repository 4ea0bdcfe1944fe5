// Counters of one rendered frame.
#pragma once

namespace vorn::gl {

struct RenderStats {
  int drawCalls = 0;        // every draw call of the frame
  int meshDrawCalls = 0;    // instanced mesh draws (main and shadow passes)
  int meshInstances = 0;    // meshes drawn in the main passes
  int triangles = 0;        // triangles submitted in the main passes
  int vertices = 0;         // vertices of the meshes drawn in the main passes
  int approxPolygons = 0;   // each drawn mesh's vertex count / 3, summed (main passes)
  int shadowCasters = 0;    // meshes drawn into the shadow map
  int drawsByMesh[5] = {};  // mesh draws by MeshKind (main and shadow passes)
  int trianglesByMesh[5] = {};  // triangles by MeshKind (main passes)
  void reset() { *this = {}; }
};

}  // namespace vorn::gl
