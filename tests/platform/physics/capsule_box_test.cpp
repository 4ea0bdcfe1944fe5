/*
 * Checks capsuleBoxContacts against Bullet's own GJK and EPA result for the same capsule and box.
 * Each row of the case table is placed in the world through a box pose, then the capsule core's
 * ends are taken back into the box's frame, where the function under test works. Its deepest
 * contact must match Bullet's, and each contact must also fit the geometry of both shapes. A
 * second test covers cores too far away for a contact.
 */
#include "platform/physics/capsule_box.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vorn::physics_detail {
namespace {

constexpr float kReach = 0.02f;   // Bullet's contact breaking threshold
constexpr float kMargin = 0.04f;  // the rounding of a city box's edges

btVector3 yAxisEnd(const btTransform& pose, float halfLength) { return pose(btVector3(0, halfLength, 0)); }

// Bullet's general answer for the same pair: GJK, and EPA where the cores overlap.
BoxContact bulletsAnswer(const btVector3& half, const btTransform& boxPose, float radius, float halfLength,
                         const btTransform& capsulePose) {
  struct Result : btDiscreteCollisionDetectorInterface::Result {
    BoxContact c;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
      // Bullet passes the normal first, while BoxContact starts with the point.
      c = {point, normal, depth};
    }
  } result;
  // Bullet's capsule height runs between the cap centres, without the caps, hence twice the half
  // length.
  btCapsuleShape capsule(radius, 2 * halfLength);
  btBoxShape box(half);
  box.setMargin(kMargin);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  // The order matters: Bullet gives the point on the second shape and the normal towards the
  // first, so here on the box and towards the capsule.
  btGjkPairDetector gjk(&capsule, &box, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput in;
  in.m_transformA = capsulePose;
  in.m_transformB = boxPose;
  gjk.getClosestPoints(in, result, nullptr);
  return result.c;
}

struct Case {
  const char* name;
  btQuaternion boxTurn;
  btVector3 end;  // the core's end at (0, -halfLength, 0), in the box's frame
  btQuaternion turn;
  // Two only where the core runs level with a face. In "lying, a little tilted" one end is 0.03
  // above the top, beyond reach, and the other sits at y = 1.325, 0.025 deep, so one contact is
  // left.
  int contacts;
};

constexpr float kRadius = 0.35f, kHalfLength = 0.55f;
const btVector3 kHalf(2, 1, 1.5f);  // top at y = 1
const btQuaternion kNone = btQuaternion::getIdentity();
// A positive quarter turn lays the core from its given end towards -x: from x = 2.5 it reaches
// back to 1.4, still over the top.
btQuaternion aboutZ(float angle) { return {btVector3(0, 0, 1), angle}; }

// A thug's capsule (0.35 m, 1.8 m tall) against a 4 x 2 x 3 box.
const Case kCases[] = {
    {"resting upright on the top", kNone, {0.3f, 1 + kRadius - 0.01f, 0.2f}, kNone, 1},
    {"just above the top, within reach", kNone, {0, 1 + kRadius + 0.01f, 0}, kNone, 1},
    {"upright on the edge", kNone, {0, 1.25f, 1.5f + 0.24f}, kNone, 1},
    {"tilted on the corner", kNone, {2.12f, 1.25f, 1.62f}, btQuaternion(btVector3(1, 0, 0), 0.3f), 1},
    {"beside the wall", kNone, {2 + kRadius - 0.03f, -0.5f, 0}, kNone, 2},
    {"sunk into the top", kNone, {0.5f, 0.8f, 0}, kNone, 1},
    {"deep inside, nearest the side", kNone, {1.7f, -0.5f, 0.2f}, kNone, 2},
    {"lying on the top", kNone, {0.75f, 1 + kRadius - 0.01f, 0.4f}, aboutZ(SIMD_HALF_PI), 2},
    {"lying half over the edge", kNone, {2.5f, 1 + kRadius - 0.01f, 0}, aboutZ(SIMD_HALF_PI), 2},
    {"lying, a little tilted", kNone, {0.55f, 1 + kRadius + 0.03f, 0}, aboutZ(SIMD_HALF_PI + 0.05f), 1},
    {"on a turned and tipped box",
     btQuaternion(btVector3(1, 2, 0.5f).normalized(), 0.7f),
     {0.1f, 1 + kRadius - 0.02f, -0.3f},
     kNone,
     1},
};

TEST(CapsuleBox, DeepestContactIsBulletsAndRestingOnAFaceTakesBothEnds) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const btTransform boxPose(c.boxTurn, btVector3(3, -2, 5));
    const btVector3 centre = c.end + quatRotate(c.turn, btVector3(0, kHalfLength, 0));
    const btTransform capsulePose = boxPose * btTransform(c.turn, centre);
    BoxContact found[2];
    const btVector3 a = boxPose.invXform(yAxisEnd(capsulePose, kHalfLength));
    const btVector3 b = boxPose.invXform(yAxisEnd(capsulePose, -kHalfLength));
    const int n = capsuleBoxContacts(kHalf, kMargin, a, b, kRadius, kReach, found);
    EXPECT_EQ(n, c.contacts);
    if (n == 0) continue;
    // Depth is negative when the shapes overlap, so the smaller one is deeper.
    const BoxContact& deepest = n == 2 && found[1].depth < found[0].depth ? found[1] : found[0];
    const BoxContact want = bulletsAnswer(kHalf, boxPose, kRadius, kHalfLength, capsulePose);
    const btVector3 normal = boxPose.getBasis() * deepest.normal;
    EXPECT_GT(normal.dot(want.normal), 0.9999f) << "normal";
    EXPECT_NEAR(deepest.depth, want.depth, 1e-3f) << "depth";
    // Along a level core many points are equally deep and Bullet may pick any, so points are
    // compared only for a single contact.
    if (n == 1) {
      EXPECT_LT((boxPose(deepest.point) - want.point).length(), 2e-3f) << "point";
    }
    for (int i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(found[i].normal.length(), 1.0f);
      EXPECT_LT(found[i].depth, kReach);
      // On the box's rounded surface, and the capsule's surface is `depth` out along the normal.
      btVector3 beyondCore(0, 0, 0);
      // On the top at y = 1 this gives 1 - 0.96 = 0.04 in y and zero elsewhere, exactly the
      // margin.
      for (int k = 0; k < 3; ++k)
        beyondCore[k] = std::max(std::abs(found[i].point[k]) - (kHalf[k] - kMargin), 0.0f);
      EXPECT_NEAR(beyondCore.length(), kMargin, 1e-5f);
      btVector3 core = found[i].point + found[i].normal * (found[i].depth + kRadius);
      btVector3 ab = b - a;
      float t = std::clamp((core - a).dot(ab) / ab.length2(), 0.0f, 1.0f);
      EXPECT_LT((a + ab * t - core).length(), 1e-4f) << "contact " << i << " off the core";
    }
    if (n == 2) {
      EXPECT_NEAR(found[0].depth, found[1].depth, 1e-5f) << "level";
    }
  }
}

TEST(CapsuleBox, NothingBeyondReach) {
  BoxContact found[2];
  const struct {
    // Equal ends make a core of zero length, which must work too.
    btVector3 a, b;
  } cores[] = {
      {{0, 1 + kRadius + kReach + 0.001f, 0}, {0, 3, 0}},  // above the top
      {{3, 2, 2}, {3, 2, -2}},                             // past an edge
      {{-2.5f, 1.5f, 2}, {-2.5f, 1.5f, 2}},                // a sphere off a corner
  };
  for (const auto& core : cores)
    EXPECT_EQ(capsuleBoxContacts(kHalf, kMargin, core.a, core.b, kRadius, kReach, found), 0);
}

}  // namespace
}  // namespace vorn::physics_detail
