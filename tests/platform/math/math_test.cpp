#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace vorn::math {
namespace {

void expectVec(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Euler, RotatesBasisVectorsAsTheConventionSays) {
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, kForward, kRight},         // yaw right turns +Z to +X
      {{90, 0, 0}, kForward, {0, -1, 0}},     // pitch down turns +Z to -Y
      {{0, 0, 90}, kRight, kUp},              // roll turns +X to +Y
      // z first, then x, then y: roll 90 puts +X on +Y; pitch 90 takes +Y to +Z; yaw 90 to +X.
      {{90, 90, 90}, kRight, kRight},
      {{0, 180, 0}, kForward, {0, 0, -1}},
  };
  for (const Case& c : cases) expectVec(euler(c.euler) * c.in, c.out);
}

TEST(Euler, ReadsBackInZeroTo360) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 270, 5}, {45, 0, 0}, {0, 359, 0}, {80, 100, 200}};
  for (const Vec3& e : cases) {
    Vec3 back = eulerAngles(euler(e));
    expectVec(back, e, 2e-2f);
    EXPECT_GE(back.x, 0);
    EXPECT_LT(back.y, 360);
  }
  // -90 yaw reads back as 270.
  EXPECT_NEAR(eulerAngles(euler(0, -90, 0)).y, 270.0f, 1e-3);
  // Straight down keeps the yaw.
  Quat down = euler(90, 30, 0);
  expectVec(eulerAngles(down) , Vec3(90, 30, 0), 0.05f);
}

// The single angles are read off the same basis as all three: any other arithmetic shows in the
// last bit, and the enemies' facing (and every dump of it) would drift from before.
TEST(Euler, SingleAnglesAreTheTriplesComponentsToTheBit) {
  const Quat cases[] = {
      euler(10, 20, 30),     euler(350, 270, 5),  euler(0, 180, 0),   euler(0, -90, 0),
      euler(90, 30, 0),      euler(-90, 200, 40),  // the poles: roll folded into yaw
      euler(89.9995f, 10, 20),                    // just inside the pole's threshold
      lookRotation(Vec3(-3, 0.5f, -0.01f)),       lookRotation(Vec3(0, -1, 1e-4f)),
      Quat(-0.3f, 0.1f, 0.9f, -0.2f),             // not unit length, negative w
      Quat(1, 0, 0, 0),                           Quat(0, 0, 1, 0),
  };
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  for (const Quat& q : cases) {
    const Vec3 all = eulerAngles(q);
    EXPECT_EQ(bits(yawAngle(q)), bits(all.y)) << all.y;
    EXPECT_EQ(bits(rollAngle(q)), bits(all.z)) << all.z;
  }
}

// euler() skips normalising its axes, which are unit already: the same bits as the general
// angleAxis, which normalises.
TEST(Euler, MatchesTheProductOfItsThreeTurnsToTheBit) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {-45, 181, 359}, {90, -90, 0.001f}, {0, 1e-6f, -720}};
  auto same = [](const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; };
  for (const Vec3& e : cases)
    EXPECT_TRUE(same(euler(e), angleAxis(e.y, kUp) * angleAxis(e.x, kRight) * angleAxis(e.z, kForward)))
        << e.x << " " << e.y << " " << e.z;
}

TEST(LookRotation, MapsForwardAndKeepsUp) {
  Quat q = lookRotation(Vec3(1, 0, 1));
  expectVec(q * kForward, normalizeSafe(Vec3(1, 0, 1)));
  expectVec(q * kUp, kUp);
  EXPECT_EQ(lookRotation(Vec3(0, 0, 0)), kIdentity);
  Quat straightUp = lookRotation(kUp);
  expectVec(straightUp * kForward, kUp);
}

TEST(Interpolation, ClampsAndTakesTheShortWay) {
  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(lerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  // 350 -> 10 passes through 0, not 180.
  Quat mid = slerp(euler(0, 350, 0), euler(0, 10, 0), 0.5f);
  EXPECT_NEAR(angle(mid, kIdentity), 0.0f, 1e-2);
  Quat quarter = slerp(kIdentity, euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(angle(quarter, euler(0, 45, 0)), 0.0f, 1e-2);
  EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20.0f);
  EXPECT_FLOAT_EQ(moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
}

TEST(SmoothDamp, MatchesTheCriticallyDampedSpring) {
  // The exact critically damped response from rest: x(t) = 1 - (1 + wt) e^{-wt}, w = 2 / smoothTime.
  float x = 0, v = 0;
  const float smooth = 0.3f, dt = 1.0f / 600.0f;
  for (int i = 0; i < 180; ++i) x = smoothDamp(x, 1.0f, v, smooth, dt);
  float t = 0.3f, w = 2.0f / smooth;
  EXPECT_NEAR(x, 1.0f - (1.0f + w * t) * std::exp(-w * t), 2e-3);
  // It never overshoots and honours the speed limit.
  float y = 0, vy = 0;
  for (int i = 0; i < 1000; ++i) {
    y = smoothDamp(y, 1.0f, vy, 0.1f, 0.02f, 2.0f);
    EXPECT_LE(y, 1.0f);
    EXPECT_LE(vy, 2.0f + 1e-3f);
  }
}

TEST(Pose, InverseUndoesTransform) {
  Pose p{{1, 2, 3}, euler(10, 20, 30), {2, 3, 4}};
  Vec3 pt(0.5f, -1, 7);
  expectVec(p.inverseTransformPoint(p.transformPoint(pt)), pt);
}

}  // namespace
}  // namespace vorn::math
