// The built-in meshes as CPU geometry (shared by the GL renderer and the statistics counts).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/renderer.h"

namespace vorn {

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;  // triangles, clockwise seen from outside (left-handed)
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  int vertexCount() const { return static_cast<int>(positions.size()); }
};

// Built once per kind on first use. `coarse`: the same shape with fewer triangles, for where it
// is small on the screen (spheres and capsules have one; other kinds are their own).
const MeshData& builtinMesh(MeshKind kind, bool coarse = false);
inline bool hasCoarseMesh(MeshKind kind) { return kind == MeshKind::Sphere || kind == MeshKind::Capsule; }

}  // namespace vorn
