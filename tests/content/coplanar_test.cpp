// No two meshes of the game's content share a face plane where they overlap, facing the same
// way: such faces fight over the depth buffer and flicker (z-fighting). Checked on the built
// meshes, in world space, for the bodies, the street and the things hung in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "content/game_world.h"
#include "content/prefabs/templates.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

struct Tri {
  std::array<Vec3, 3> p;
  Vec3 n;
  float d;
  const MeshRenderer* owner;
};

std::vector<Tri> trianglesOf(World& world, GameObject* under) {
  std::vector<Tri> out;
  world.visit([&](GameObject& o) {
    const MeshRenderer* mr = o.getComponent<MeshRenderer>();
    bool inside = !under || &o == under || o.transform().isChildOf(under->transform());
    if (!mr || !inside || !o.activeInHierarchy() || !mr->enabled() || mr->color.a <= 0) return true;
    const MeshData& mesh = builtinMesh(mr->mesh);
    const Mat4 m = o.transform().localToWorldMatrix() * mr->meshMatrix();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Tri t{};
      for (int k = 0; k < 3; ++k) t.p[k] = Vec3(m * Vec4(mesh.positions[mesh.indices[i + k]], 1));
      Vec3 n = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
      if (glm::length(n) < 1e-10f) continue;
      t.n = glm::normalize(n);
      t.d = glm::dot(t.n, t.p[0]);
      t.owner = mr;
      out.push_back(t);
    }
    return true;
  });
  return out;
}

// Whether two triangles in one plane overlap with some area (touching edges do not count).
bool overlapInPlane(const Tri& a, const Tri& b) {
  // Work in the two axes the plane shows most of.
  int drop = 0;
  for (int k = 1; k < 3; ++k)
    if (std::fabs(a.n[k]) > std::fabs(a.n[drop])) drop = k;
  const int u = (drop + 1) % 3, v = (drop + 2) % 3;
  auto flat = [&](const Tri& t) {
    std::array<Vec2, 3> q;
    for (int k = 0; k < 3; ++k) q[k] = {t.p[k][u], t.p[k][v]};
    return q;
  };
  const auto A = flat(a), B = flat(b);
  constexpr float kTouch = 1e-4f;  // overlaps thinner than this are shared edges
  for (const auto* T : {&A, &B})
    for (int e = 0; e < 3; ++e) {
      Vec2 edge = (*T)[(e + 1) % 3] - (*T)[e];
      Vec2 axis = glm::normalize(Vec2(-edge.y, edge.x));
      float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
      for (const Vec2& p : A) a0 = std::min(a0, glm::dot(p, axis)), a1 = std::max(a1, glm::dot(p, axis));
      for (const Vec2& p : B) b0 = std::min(b0, glm::dot(p, axis)), b1 = std::max(b1, glm::dot(p, axis));
      if (std::min(a1, b1) - std::max(a0, b0) < kTouch) return false;
    }
  return true;
}

// Pairs of meshes with same-facing faces less than a millimetre apart that overlap. Only faces
// whose planes lie that close to the origin's distance can qualify, so a sweep along it keeps
// the whole city's triangles from being compared pair by pair.
std::vector<std::string> coplanarPairs(std::vector<Tri> tris) {
  constexpr float kApart = 1e-3f;
  std::sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.d < b.d; });
  std::vector<std::string> found;
  std::set<std::pair<const MeshRenderer*, const MeshRenderer*>> seen;
  for (size_t i = 0; i < tris.size(); ++i)
    for (size_t j = i + 1; j < tris.size() && tris[j].d - tris[i].d <= kApart; ++j) {
      const Tri &a = tris[i], &b = tris[j];
      if (a.owner == b.owner || glm::dot(a.n, b.n) < 0.9999f) continue;
      if (!overlapInPlane(a, b)) continue;
      if (!seen.insert(std::minmax(a.owner, b.owner)).second) continue;
      std::ostringstream s;
      s << a.owner->gameObject().path() << " and " << b.owner->gameObject().path() << " share a face plane";
      found.push_back(s.str());
    }
  return found;
}

TEST(Coplanar, NoContentHasFacesThatFightOverTheDepthBuffer) {
  struct Case {
    const char* what;
    const char* templ;  // nullptr: the whole of "Scene 01"
  } cases[] = {{"the hero", content::kHeroTemplate}, {"a thug and its bar", content::kThugTemplate},
               {"Scene 01", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::GameWorld g;
    GameObject* root = nullptr;
    if (c.templ) {
      root = g.world.instantiate(c.templ, Vec3(3, 0, 7));
      ASSERT_TRUE(root);
    } else {
      ASSERT_TRUE(g.loadScene());
    }
    g.frames(1);
    std::vector<Tri> tris = trianglesOf(g.world, root);
    ASSERT_FALSE(tris.empty());
    std::vector<std::string> pairs = coplanarPairs(tris);
    EXPECT_TRUE(pairs.empty()) << ::testing::PrintToString(pairs);
  }
}

// The checker itself: two boxes sharing a front face are found, a millimetre apart they are not.
TEST(Coplanar, TheCheckFindsSharedFacesAndOnlyThose) {
  struct Case {
    const char* what;
    Vec3 offset, scale;
    bool found;
  } cases[] = {{"same front face", {0, 0, 0.45f}, {0.5f, 0.5f, 0.1f}, true},
               {"proud by 2 mm", {0, 0, 0.452f}, {0.5f, 0.5f, 0.1f}, false},
               {"edge to edge", {1, 0, 0}, {1, 1, 1}, false},
               {"inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false}};
  for (const Case& c : cases) {
    World world;
    GameObject& big = world.createObject("Big");
    big.addComponent<MeshRenderer>(MeshKind::Box);
    GameObject& small = world.createObject("Small");
    small.transform().setPosition(c.offset);
    small.transform().setLocalScale(c.scale);
    small.addComponent<MeshRenderer>(MeshKind::Box);
    EXPECT_EQ(coplanarPairs(trianglesOf(world, nullptr)).empty(), !c.found) << c.what;
  }
}

}  // namespace
}  // namespace vorn
