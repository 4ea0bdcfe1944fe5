// LocalFollow: a boom that glides after its target inside a moving rig.
#include "platform/movement/local_follow.h"

#include <gtest/gtest.h>

#include "platform/core/core.h"

namespace vorn {
namespace {

// Target and boom are siblings under the rig, so their local positions share one frame and can be
// compared directly.
class Boom : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = &world.createObject("Rig");
    target = &world.createObject("Target", &rig->transform());
    GameObject& b = world.createObject("Boom", &rig->transform());
    follow = &b.addComponent<LocalFollow>();
    follow->target = target;
    follow->smoothTime = 0.4f;
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.step(1.0f / 60);
  }
  Vec3 at() const { return follow->transform().localPosition(); }

  World world;
  GameObject* rig = nullptr;
  GameObject* target = nullptr;
  LocalFollow* follow = nullptr;
};

TEST_F(Boom, GlidesToWhereTheTargetJumpedInAboutItsSmoothingTime) {
  target->transform().setLocalPosition(Vec3(0, 2, -6));
  seconds(0.4f);
  // Share of the jump still to go, from 1 down to 0. Dividing by the goal's length takes the boom
  // as starting at the rig's origin.
  float left = math::distance(at(), Vec3(0, 2, -6)) / math::length(Vec3(0, 2, -6));
  EXPECT_GT(left, 0.1f);
  EXPECT_LT(left, 0.6f);
  // Five more smoothing times, enough to close the gap to a centimetre.
  seconds(2);
  EXPECT_LT(math::distance(at(), Vec3(0, 2, -6)), 0.01f);
}

TEST_F(Boom, TheRigCarriesItRigidlySoOnlyJumpsInsideTheRigAreEased) {
  target->transform().setLocalPosition(Vec3(0, 1, -3));
  // Starts the boom exactly on its goal, so a gap seen later can only come from the rig's motion.
  follow->snap();
  EXPECT_EQ(at(), Vec3(0, 1, -3));
  for (int i = 0; i < 30; ++i) {
    // About 0.94 m a frame, with the yaw growing by 3 degrees; easing in world space would lag far
    // beyond the 1e-4 allowed.
    rig->transform().setPosition(rig->transform().position() + Vec3(0.5f, 0, 0.8f));
    rig->transform().setEulerAngles(Vec3(0, 3.0f * i, 0));
    world.step(1.0f / 60);
    EXPECT_NEAR(math::distance(at(), Vec3(0, 1, -3)), 0, 1e-4f) << i;
  }
}

TEST_F(Boom, TheOffsetIsInTheRigsFrameAndNoTargetLeavesItBe) {
  rig->transform().setEulerAngles(Vec3(0, 90, 0));
  target->transform().setLocalPosition(Vec3(1, 0, 0));
  follow->offset = Vec3(0, 0, -2);
  // The rig's 90 degree yaw must not enter: (1, 0, 0) + (0, 0, -2) = (1, 0, -2).
  EXPECT_NEAR(math::distance(follow->goal(), Vec3(1, 0, -2)), 0, 1e-4f);
  follow->target = {};
  follow->transform().setLocalPosition(Vec3(7, 7, 7));
  seconds(0.5f);
  EXPECT_EQ(at(), Vec3(7, 7, 7));
}

}  // namespace
}  // namespace vorn
