// Built-in meshes: sizes match the bounds, and every triangle faces outward (the coarse ones
// too, with fewer triangles); which meshes the view draws coarse.
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/culling.h"
#include "platform/render/renderer.h"

#include <string>

namespace vorn {
namespace {

TEST(BuiltinMesh, FitsItsBoundsAndFacesOutward) {
  for (bool coarse : {false, true})
  for (MeshKind kind :
       {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Plane}) {
    SCOPED_TRACE(std::string(kMeshKindNames[static_cast<int>(kind)]) + (coarse ? " coarse" : ""));
    MeshRenderer r(kind);
    const MeshData& m = builtinMesh(kind, coarse);
    ASSERT_GT(m.triangleCount(), 0);
    if (!coarse) {
      EXPECT_EQ(r.triangleCount(), m.triangleCount());
    }
    // Round meshes have a coarse one with at most half the triangles; the rest are their own.
    const bool round = kind == MeshKind::Sphere || kind == MeshKind::Capsule;
    if (coarse && round) {
      EXPECT_LE(m.triangleCount() * 2, builtinMesh(kind).triangleCount());
    }
    if (coarse && !round) {
      EXPECT_EQ(&m, &builtinMesh(kind));
    }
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

// A mesh is coarse where its thinnest half-size over its distance is under a thirty-sixth of
// the tangent of half the field of view: about ten pixels of radius at 720 rows.
TEST(BuiltinMesh, RoundMeshesSmallOnTheScreenAreDrawnCoarse) {
  struct Case {
    float fov;
    Vec3 extents;
    float distance;
    bool coarse;
  };
  // At 60 degrees the limit is tan(30) / 36 = 0.01604 of the distance.
  const Case cases[] = {
      {60, {0.1f, 0.1f, 0.1f}, 6.0f, false},   // a head at 6 m: 0.0167 of its distance
      {60, {0.1f, 0.1f, 0.1f}, 6.5f, true},    // at 6.5 m: 0.0154
      {60, {0.1f, 0.6f, 0.1f}, 6.5f, true},    // a long limb goes by its thin side
      {60, {2.0f, 0.05f, 2.0f}, 2.0f, false},  // a flat thing near by: 0.025 of its distance
      {30, {0.1f, 0.1f, 0.1f}, 6.5f, false},   // zoomed in, the same head stays fine
      {30, {0.1f, 0.1f, 0.1f}, 14.0f, true},   // tan(15) / 36 = 0.00744 > 0.1 / 14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fov) + " deg, " + std::to_string(c.distance) + " m");
    Camera cam;
    cam.fieldOfView = c.fov;
    CullView view;
    view.eye = Vec3(0);
    view.coarseBelow = coarseBelow(cam);
    EXPECT_EQ(drawnCoarse(view, Bounds{Vec3(0, 0, c.distance), c.extents}), c.coarse);
  }
  EXPECT_FALSE(drawnCoarse(CullView{}, Bounds{Vec3(0, 0, 1000), Vec3(0.01f)}));  // no camera's rule: never
}

}  // namespace
}  // namespace vorn
