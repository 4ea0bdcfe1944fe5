#include "platform/render/mesh.h"

#include <array>
#include <cmath>

namespace vorn {

namespace {

// Round meshes go this many steps round; a cylinder, which a city holds by the hundred (wheels,
// poles, trunks, tanks), fewer. The coarse spheres and capsules (small on the screen, and in the
// shadow map) go round in eight and have fewer rings.
constexpr int kSegments = 12;
constexpr int kCylinderSegments = 8;
constexpr int kCoarseSegments = 8;

uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // a-b along the first grid axis, a-c along the second; faces outward as the grids are laid.
  m.indices.insert(m.indices.end(), {a, b, c, c, b, d});
}

MeshData box() {
  MeshData m;
  const std::array<Vec3, 6> normals{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                    Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
  for (const Vec3& n : normals) {
    // u, v span the face with cross(u, v) == n; on the sides u is up, so textures stand upright.
    Vec3 u = std::abs(n.y) > 0.5f ? Vec3(n.y, 0, 0) : Vec3(0, 1, 0);
    Vec3 v = glm::cross(n, u);
    u = glm::cross(v, n);
    Vec3 c = n * 0.5f;
    uint32_t i0 = addVertex(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
    uint32_t i1 = addVertex(m, c + u * 0.5f - v * 0.5f, n, {0, 1});
    uint32_t i2 = addVertex(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
    uint32_t i3 = addVertex(m, c - u * 0.5f + v * 0.5f, n, {1, 0});
    m.indices.insert(m.indices.end(), {i0, i1, i2, i0, i2, i3});
  }
  return m;
}

// A surface of revolution about Y from a bottom-to-top profile of (radius, y, normal r, normal y).
MeshData lathe(const std::vector<Vec4>& profile, int segments = kSegments) {
  MeshData m;
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec4& p = profile[i];
    for (int j = 0; j <= segments; ++j) {
      float a = 2.0f * math::kPi * static_cast<float>(j) / segments;
      float c = std::cos(a), s = std::sin(a);
      addVertex(m, {p.x * c, p.y, p.x * s}, glm::normalize(Vec3(p.z * c, p.w, p.z * s)),
                {static_cast<float>(j) / segments,
                 static_cast<float>(i) / static_cast<float>(profile.size() - 1)});
    }
  }
  const uint32_t row = static_cast<uint32_t>(segments) + 1;
  for (uint32_t i = 0; i + 1 < profile.size(); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j)
      addQuad(m, i * row + j, (i + 1) * row + j, i * row + j + 1, (i + 1) * row + j + 1);
  return m;
}

// Quarter-circle profile points of a hemisphere cap of radius r centred at y0 (up or down).
void capProfile(std::vector<Vec4>& out, float r, float y0, bool top, int steps) {
  for (int k = 0; k <= steps; ++k) {
    float t = static_cast<float>(k) / steps;
    float a = top ? t * math::kPi * 0.5f : (t - 1.0f) * math::kPi * 0.5f;  // -90..0 or 0..90 degrees
    out.push_back({r * std::cos(a), y0 + r * std::sin(a), std::cos(a), std::sin(a)});
  }
}

void disc(MeshData& m, float y, float r, bool up, int segments) {
  Vec3 n(0, up ? 1.0f : -1.0f, 0);
  uint32_t centre = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
  uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (int j = 0; j <= segments; ++j) {
    float a = 2.0f * math::kPi * static_cast<float>(j) / segments;
    addVertex(m, {r * std::cos(a), y, r * std::sin(a)}, n,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
    if (up)
      m.indices.insert(m.indices.end(), {centre, first + j + 1, first + j});
    else
      m.indices.insert(m.indices.end(), {centre, first + j, first + j + 1});
  }
}

MeshData sphere(int rings, int segments) {
  std::vector<Vec4> profile;
  for (int i = 0; i <= rings; ++i) {
    float a = (static_cast<float>(i) / static_cast<float>(rings) - 0.5f) * math::kPi;
    profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
  }
  return lathe(profile, segments);
}

MeshData capsule(int capSteps, int segments) {
  std::vector<Vec4> profile;
  capProfile(profile, 0.5f, -0.5f, false, capSteps);
  capProfile(profile, 0.5f, 0.5f, true, capSteps);
  return lathe(profile, segments);
}

MeshData cylinder() {
  MeshData m = lathe({{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}, kCylinderSegments);
  disc(m, 1.0f, 0.5f, true, kCylinderSegments);
  disc(m, -1.0f, 0.5f, false, kCylinderSegments);
  return m;
}

MeshData plane() {
  MeshData m;
  const int n = 10;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      float x = static_cast<float>(j) - 5.0f, z = static_cast<float>(i) - 5.0f;
      addVertex(m, {x, 0, z}, {0, 1, 0}, {static_cast<float>(j) / n, static_cast<float>(i) / n});
    }
  const uint32_t row = n + 1;
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t j = 0; j < n; ++j)
      addQuad(m, i * row + j, (i + 1) * row + j, i * row + j + 1, (i + 1) * row + j + 1);
  return m;
}

}  // namespace

const MeshData& builtinMesh(MeshKind kind, bool coarse) {
  static const std::array<MeshData, 5> meshes{box(), sphere(10, kSegments), capsule(4, kSegments), cylinder(),
                                              plane()};
  static const MeshData coarseSphere = sphere(6, kCoarseSegments), coarseCapsule = capsule(2, kCoarseSegments);
  if (coarse && hasCoarseMesh(kind)) return kind == MeshKind::Sphere ? coarseSphere : coarseCapsule;
  return meshes[static_cast<size_t>(kind)];
}

}  // namespace vorn
