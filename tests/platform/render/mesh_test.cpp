// Built-in meshes: sizes match the bounds, and every triangle faces outward.
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include "platform/render/renderer.h"

namespace vorn {
namespace {

TEST(BuiltinMesh, FitsItsBoundsAndFacesOutward) {
  for (MeshKind kind :
       {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Plane}) {
    SCOPED_TRACE(kMeshKindNames[static_cast<int>(kind)]);
    MeshRenderer r(kind);
    const MeshData& m = builtinMesh(kind);
    ASSERT_GT(m.triangleCount(), 0);
    EXPECT_EQ(r.triangleCount(), m.triangleCount());
    Bounds box{Vec3(0), Vec3(0)};
    for (const Vec3& p : m.positions) box.encapsulate(p);
    EXPECT_NEAR(glm::distance(box.extents, r.localBounds().extents), 0.0f, 1e-4f);
    int inward = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
           c = m.positions[m.indices[i + 2]];
      Vec3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-8f) continue;  // the poles' slivers
      Vec3 vertexNormal = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
      if (glm::dot(n, vertexNormal) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
}

}  // namespace
}  // namespace vorn
