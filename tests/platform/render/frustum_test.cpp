// A view's sphere test and the planes it leaves: a box within a sphere, tested against only the
// planes the sphere crosses (and then only those its own smaller sphere crosses), gets the
// answer the box test against all six planes gives.
#include <gtest/gtest.h>

#include <random>

#include "platform/render/frustum.h"

namespace vorn {
namespace {

// A box whose centre is within `inner` of `s`'s centre and which lies within `outer` of it
// (a little short of both, so rounding never decides).
Bounds boxWithin(const Frustum::Sphere& s, std::mt19937& rng) {
  std::uniform_real_distribution<float> unit(-1, 1), part(0, 1);
  Vec3 dir(unit(rng), unit(rng), unit(rng));
  if (glm::length(dir) < 1e-3f) dir = Vec3(1, 0, 0);
  const float from = 0.99f * s.inner * part(rng);
  const Vec3 center = s.center + glm::normalize(dir) * from;
  Vec3 ext(part(rng), part(rng), part(rng));
  ext *= 0.99f * std::max(0.0f, s.outer - from) * part(rng) / std::max(glm::length(ext), 1e-3f);
  return {center, ext};
}

TEST(FrustumTest, ABoxWithinASphereIsTestedAgainstOnlyThePlanesTheSphereLeaves) {
  // A camera looking down on a street, as the fight's camera does.
  const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 80.0f) *
                              glm::lookAt(Vec3(0, 8, -10), Vec3(0, 0, 4), Vec3(0, 1, 0));
  const Frustum frustum(viewProjection);
  const Mat4 toWorld = glm::inverse(viewProjection);
  struct Case {
    const char* what;
    Vec3 ndc;  // where in the picture (x, y) and how deep (z, -1 near to 1 far)
    float size;
  } cases[] = {
      {"in the middle", {0, 0, 0.9f}, 2},
      {"at the foot of the picture", {0, -1, 0.9f}, 1},
      {"at a bottom corner", {1, -1, 0.95f}, 2},
      {"at the top left corner", {-1, 1, 0.99f}, 4},
      {"on the near plane", {0.3f, 0.2f, -1}, 0.5f},
      {"on the far plane", {0, 0.5f, 1}, 6},
      {"just beyond the right edge", {1.15f, 0, 0.95f}, 5},
  };
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(-1, 1), part(0, 1);
  for (const Case& c : cases) {
    const Vec4 at = toWorld * Vec4(c.ndc, 1);
    const Vec3 place = Vec3(at) / at.w;
    int crossed = 0;
    for (int i = 0; i < 300; ++i) {
      Frustum::Sphere group{place + c.size * Vec3(unit(rng), unit(rng), unit(rng)), c.size * part(rng), 0};
      group.outer = group.inner + c.size * part(rng);
      uint8_t planes = Frustum::kAllPlanes;
      const Frustum::Side whole = frustum.side(group, planes);
      // A member: a smaller sphere about the same centre, tested against what the group left.
      Frustum::Sphere member{group.center, group.inner * part(rng), 0};
      member.outer = member.inner + (group.outer - group.inner) * part(rng);
      uint8_t left = planes;
      const Frustum::Side own = whole == Frustum::Side::Crossing ? frustum.side(member, left) : whole;
      crossed += whole == Frustum::Side::Crossing;
      for (int j = 0; j < 20; ++j) {
        const Bounds inGroup = boxWithin(group, rng), inMember = boxWithin(member, rng);
        const std::string where = std::string(c.what) + ", sphere " + std::to_string(i);
        if (whole == Frustum::Side::Crossing)
          EXPECT_EQ(frustum.intersects(inGroup, planes), frustum.intersects(inGroup)) << where;
        else
          EXPECT_EQ(frustum.intersects(inGroup), whole == Frustum::Side::Inside) << where;
        if (own == Frustum::Side::Crossing)
          EXPECT_EQ(frustum.intersects(inMember, left), frustum.intersects(inMember)) << where << ", member";
        else
          EXPECT_EQ(frustum.intersects(inMember), own == Frustum::Side::Inside) << where << ", member";
        if (HasFailure()) return;
      }
    }
    if (c.ndc != Vec3(0, 0, 0.9f)) {
      EXPECT_GT(crossed, 0) << c.what << ": no sphere crossed an edge";
    }
  }
}

}  // namespace
}  // namespace vorn
