// The swing button that shows only in the air (and so ends a swing on landing), and the
// stand-alone thrust of any rigid body.
#include <gtest/gtest.h>

#include "game/traversal/swing_force.h"
#include "platform/math/format.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/spring_joint.h"
#include "platform/ui/event_system.h"
#include "content/street_scene.h"

namespace vorn {
namespace {

class SwingButton : public testing::StreetScene {};

TEST_F(SwingButton, ShowsOnlyInTheAirAndLandingEndsTheSwing) {
  EXPECT_FALSE(swingButton().activeSelf());
  hover(Vec3(0, 10, 0));
  EXPECT_TRUE(swingButton().activeSelf());
  swing().buttonPressed = true;
  g.frames(1);
  ASSERT_NE(hero().getComponent<SpringJoint>(), nullptr);
  // Down to the ground with the button still held: hidden, its press cleared, the swing over.
  unfreeze();
  hero().transform().setPosition(Vec3(0, 0.2f, 0));
  body().setVelocity(Vec3(0));
  g.frames(2);
  EXPECT_FALSE(swingButton().activeSelf());
  EXPECT_FALSE(swing().buttonPressed);
  EXPECT_EQ(hero().getComponent<SpringJoint>(), nullptr);
  EXPECT_FALSE(heroAnim().getBool("IsSwinging"));
}

TEST_F(SwingButton, AFingerHeldThroughTheJumpIsNoPressOnlyANewOneIs) {
  // A finger down where the button will appear, before the hero leaves the ground.
  EventSystem& es = *g.world.service<EventSystem>();
  swing().buttonPressed = true;  // what a touch on the hidden spot would have meant
  g.frames(1);
  EXPECT_FALSE(swing().buttonPressed);
  hover(Vec3(0, 10, 0));
  EXPECT_TRUE(swingButton().activeSelf());
  EXPECT_EQ(hero().getComponent<SpringJoint>(), nullptr);
  // A fresh pointer-down on the shown button is a press.
  es.pointerDownOn(0, swingButton(), Vec2(0, 0));
  g.frames(1);
  EXPECT_NE(hero().getComponent<SpringJoint>(), nullptr);
  es.pointerUpOn(0, Vec2(0, 0), false);
}

class Thrust : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& o = g.world.createObject("Crate");
    body = &o.addComponent<Rigidbody>();
    body->setUseGravity(false);
    o.transform().setEulerAngles(Vec3(0, 90, 0));  // its own frame is not the world's
    thrust = &o.addComponent<swingForce>();
    g.frames(1);
    force = o.getComponent<ConstantForce>();
  }
  testing::GameWorld g{false};
  Rigidbody* body = nullptr;
  swingForce* thrust = nullptr;
  ConstantForce* force = nullptr;
};

TEST_F(Thrust, SetsOneAndAHalfTimesTheVelocityInsideEitherWorldZBand) {
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(force->force, Vec3(0));
  struct Case {
    float vz;
    const char* log;  // the band's line, or none
  } cases[] = {{3, "Thurust F"}, {2, nullptr}, {5, nullptr}, {-3, "Thurust B"}, {-2, nullptr}, {-5, nullptr}, {7, nullptr}};
  const Vec3 last(1, 2, 3);
  for (const Case& c : cases) {
    force->force = last;
    Log::clear();
    body->setVelocity(Vec3(1, 0, c.vz));
    thrust->fixedUpdate();
    Vec3 want = c.log ? Vec3(1, 0, c.vz) * swingForce::kThrustShare : last;
    EXPECT_NEAR(math::distance(force->force, want), 0, 1e-5f) << c.vz;
    // First the velocity in the body's own frame, then the band's line.
    ASSERT_FALSE(Log::lines().empty());
    Vec3 local = body->transform().inverseTransformDirection(Vec3(1, 0, c.vz));
    EXPECT_EQ(Log::lines()[0], fmt::vector3(local.x, local.y, local.z));
    EXPECT_EQ(Log::lines().size(), c.log ? 2u : 1u) << c.vz;
    if (c.log) {
      EXPECT_EQ(Log::lines()[1], c.log);
    }
  }
}

TEST_F(Thrust, ABodyThatLeavesTheBandsKeepsBeingPushed) {
  body->setVelocity(Vec3(0, 0, 3));
  for (int i = 0; i < 120 && body->velocity().z <= 5; ++i) g.frames(1);
  ASSERT_GT(body->velocity().z, 5) << "the thrust carried it out of the band";
  Vec3 last = force->force;
  EXPECT_GT(last.z, 0);
  float speed = body->velocity().z;
  g.frames(30);
  EXPECT_EQ(force->force, last);
  EXPECT_GT(body->velocity().z, speed + 1) << "and still pushes it on";
}

}  // namespace
}  // namespace vorn
