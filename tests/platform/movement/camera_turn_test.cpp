// Camera yaw and pitch from the camera input, and the third-person camera's lazy follow.
#include "platform/movement/camera_turn.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/movement/third_person_camera_controller.h"

namespace vorn {
namespace {

// Fed in as stick input and frame time further down, so one bad frame must not leave the camera at
// an unusable angle for good.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(CameraTurn, ScaledByCameraSpeedAndFrameTime) {
  CameraTurnSettings cfg;
  cfg.cameraSpeed = 100;
  // Each axis gains input * cameraSpeed * dt. Yaw goes 10 + 1 * 100 * 0.1 = 20, and pitch goes 5 -
  // 0.5 * 100 * 0.1 = 0.
  CameraAngles a = turnCamera({10, 5}, 1.0f, -0.5f, 0.1f, cfg);
  EXPECT_FLOAT_EQ(a.yaw, 20.0f);
  EXPECT_FLOAT_EQ(a.pitch, 0.0f);
  // 170 + 1 * 100 * 0.2 = 190, which must come back as -170, so yaw stays within half a turn
  // either side of 0.
  a = turnCamera({170, 0}, 1.0f, 0, 0.2f, cfg);  // wraps round
  EXPECT_FLOAT_EQ(a.yaw, -170.0f);
}

TEST(CameraTurn, PitchNeverLeavesItsLimits) {
  CameraTurnSettings cfg;
  // The upper limit bounds the negative side: with these two values pitch may run from -50 to 30.
  cfg.upperVerticalLimit = 50;
  cfg.lowerVerticalLimit = 30;
  const float inputs[] = {0.0f, 1.0f, -1.0f, 50.0f, -50.0f, 1e30f, -1e30f, kInf, -kInf, kNaN};
  const float dts[] = {0.0f, 0.016f, 0.333f, 10.0f, -1.0f, kNaN, kInf};
  // Both angles carry over through every combination, so a NaN that got in once would fail the
  // checks of all later rounds too.
  CameraAngles target{0, 0}, shown{0, 0};
  for (float v : inputs) {
    for (float dt : dts) {
      for (int i = 0; i < 3; ++i) {
        target = turnCamera(target, v, v, dt, cfg);
        shown = followCamera(shown, target, dt, true, cfg);
        ASSERT_GE(target.pitch, -50.0f) << v << " " << dt;
        ASSERT_LE(target.pitch, 30.0f) << v << " " << dt;
        ASSERT_GE(shown.pitch, -50.0f);
        ASSERT_LE(shown.pitch, 30.0f);
        // Yaw has no limits to stay within, so being finite is all that is asked of it.
        ASSERT_TRUE(std::isfinite(target.yaw) && std::isfinite(shown.yaw));
      }
    }
  }
}

TEST(CameraTurn, LimitsThemselvesAreKeptSane) {
  CameraTurnSettings cfg;
  cfg.upperVerticalLimit = 200;  // past straight up
  cfg.lowerVerticalLimit = -10;  // negative
  // The upper limit of 200 counts as 89, so -150 stops one degree short of vertical.
  EXPECT_FLOAT_EQ(clampPitch(-150, cfg), -89.0f);
  // A negative lower limit counts as 0, which leaves no room on the positive side.
  EXPECT_FLOAT_EQ(clampPitch(40, cfg), 0.0f);
  EXPECT_FLOAT_EQ(clampPitch(kNaN, cfg), 0.0f);
}

TEST(CameraFollow, SmoothsTowardsTheTargetTheShortWayRound) {
  CameraTurnSettings cfg;
  cfg.smoothing = 20;
  // From 170 to -170 is 20 degrees through 180 but 340 degrees back through 0.
  CameraAngles shown{170, 0};
  CameraAngles target{-170, 20};
  shown = followCamera(shown, target, 0.02f, true, cfg);
  // The absolute value covers both sides of the seam: one step may end at 175 or already at -175.
  EXPECT_GT(std::abs(shown.yaw), 170.0f);  // went through 180, not back through 0
  EXPECT_GT(shown.pitch, 0.0f);
  EXPECT_LT(shown.pitch, 20.0f);
  for (int i = 0; i < 30; ++i) shown = followCamera(shown, target, 0.02f, true, cfg);
  EXPECT_NEAR(shown.yaw, -170.0f, 0.1f);
  EXPECT_NEAR(shown.pitch, 20.0f, 0.1f);
  // With smoothing switched off, the same short frame lands on the target at once.
  EXPECT_FLOAT_EQ(followCamera({0, 0}, target, 0.02f, false, cfg).yaw, -170.0f);
}

TEST(AutoTurn, FollowsAWalkAwayButNeverAStrafeOrAWalkBack) {
  struct Case {
    Vec3 velocity;
    float sign;  // expected direction of the turn; 0 for none
  };
  const Case cases[] = {
      {{0, 0, 7}, 0},         // straight ahead: already facing it
      {{3, 0, 7}, +1},        // ahead and to the right: turn right
      {{-3, 0, 7}, -1},       // ahead and to the left
      {{7, 0, 0}, 0},         // pure strafe
      {{1, 0, -7}, 0},        // walking towards the camera
      {{0, 0, 0.05f}, 0},     // standing
      {{0, -20, 0}, 0},       // falling straight down
  };
  for (const Case& c : cases) {
    float step = autoTurnStep(math::kForward, c.velocity, math::kUp, 7, 90, 0.02f);
    if (c.sign == 0) {
      EXPECT_NEAR(step, 0.0f, 1e-3f) << c.velocity.x << "," << c.velocity.z;
    } else {
      EXPECT_GT(step * c.sign, 0.0f) << c.velocity.x << "," << c.velocity.z;
      // The turn rate is capped at 90 degrees a second, so a 0.02 s frame may turn at most 1.8
      // degrees.
      EXPECT_LE(std::abs(step), 90 * 0.02f + 1e-4f);
    }
  }
}

}  // namespace
}  // namespace vorn
