/*
 * Steps bodies hung on a SpringJoint and checks that their distance from the anchor keeps to the
 * joint's band, whichever of its two limits is the larger. The swing tests share a helper that
 * builds ball, body and joint, then track the extremes of distance and x after each step. The last
 * test covers ConstantForce, which pushes its body for as long as it is enabled and present.
 */
#include "platform/physics/spring_joint.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/physics/constant_force.h"

namespace vorn::testing {
namespace {

class SpringJointTest : public PhysicsTest {
 protected:
  // A 1 kg ball 20 m out and 20 m below a fixed anchor, set up the way the web swing does.
  SpringJoint& swingFrom(const Vec3& anchor, const Vec3& start) {
    auto& ball = sphere("Hero", start, 0.5f);
    rb = &ball.gameObject().addComponent<Rigidbody>();
    auto& j = ball.gameObject().addComponent<SpringJoint>();
    // Switched off so that the anchor given next is kept; the automatic one is the body's own
    // position, as the default-band test shows.
    j.autoConfigureConnectedAnchor = false;
    j.connectedAnchor = anchor;
    float d = glm::length(start - anchor);
    j.maxDistance = d / 3;
    j.minDistance = d * 0.5f;  // above the maximum: the band is [d / 3, d / 2]
    j.spring = 2;
    j.damper = 5;
    j.massScale = 1;
    return j;
  }
  // Null until swingFrom() has run, so only tests that call it may use this.
  Rigidbody* rb = nullptr;
};

TEST_F(SpringJointTest, BandEdgesTakeEitherOrder) {
  struct Case {
    float min, max, lower, upper;
  } cases[] = {{2, 5, 2, 5}, {30, 20, 20, 30}, {4, 4, 4, 4}, {-1, 3, 0, 3}};
  // No body and no steps are needed: the edges follow from the two fields alone. They are sorted,
  // and a negative one counts as 0, so (-1, 3) gives [0, 3].
  auto& j = object("J", {}).addComponent<SpringJoint>();
  for (const Case& c : cases) {
    j.minDistance = c.min;
    j.maxDistance = c.max;
    EXPECT_EQ(j.lowerDistance(), c.lower);
    EXPECT_EQ(j.upperDistance(), c.upper);
  }
}

TEST_F(SpringJointTest, SwingsUnderGravityAndStaysWithinItsBand) {
  Vec3 anchor{0, 30, 0};
  SpringJoint& j = swingFrom(anchor, {10, 20, 0});
  j.minDistance = 20;  // the band is [10, 20]; the body starts inside it, 14.1 out
  j.maxDistance = 10;
  float minX = 1e9f, maxX = -1e9f, farthest = 0, nearest = 1e9f;
  for (int i = 0; i < 500; ++i) {  // 10 s
    frames(1);
    farthest = std::max(farthest, j.currentDistance());
    nearest = std::min(nearest, j.currentDistance());
    minX = std::min(minX, rb->position().x);
    maxX = std::max(maxX, rb->position().x);
  }
  EXPECT_LE(farthest, 20.0f + 1e-3f);
  EXPECT_GE(farthest, 19.9f) << "falls until the line is taut";
  EXPECT_GE(nearest, 10.0f - j.tolerance);
  // A pendulum about the anchor: through beneath it to both sides.
  EXPECT_LT(minX, -5.0f);
  EXPECT_GT(maxX, 5.0f);
}

TEST_F(SpringJointTest, FromBeyondTheBandTheLineOnlyReelsIn) {
  Vec3 anchor{0, 30, 0};
  SpringJoint& j = swingFrom(anchor, {20, 10, 0});  // 28.3 out, band [9.4, 14.1]
  float reach = j.currentDistance();
  float minX = 1e9f;
  for (int i = 0; i < 750; ++i) {
    frames(1);
    float d = j.currentDistance();
    ASSERT_LE(d, reach + 1e-3f) << "step " << i;
    // The allowed reach only shrinks, down to the band's upper edge and no further: from 28.3, a
    // distance of 27 lowers it to 27, and one of 12 lowers it to 14.1. Inside the band the ball
    // may move freely.
    reach = std::max(std::min(reach, d), j.upperDistance());
    minX = std::min(minX, rb->position().x);
  }
  EXPECT_LT(reach, 28.3f - 8) << "the spring pulls it in";
  EXPECT_LT(minX, -10.0f) << "while it swings across";
}

TEST_F(SpringJointTest, DefaultBandPinsTheBodyAtItsAutomaticAnchor) {
  auto& ball = sphere("Ball", {3, 4, 5}, 0.5f);
  ball.gameObject().addComponent<Rigidbody>();
  auto& j = ball.gameObject().addComponent<SpringJoint>();
  frames(100);
  EXPECT_EQ(j.connectedAnchor, Vec3(3, 4, 5));
  EXPECT_NEAR(glm::length(ball.transform().position() - Vec3(3, 4, 5)), 0, 1e-3f);
  // A band [1, 2] below lets it drop to 2 m and hang there.
  j.minDistance = 1;
  // The anchor stays at y = 4, so a 2 m line leaves the ball hanging at y = 2.
  j.maxDistance = 2;
  frames(200);
  EXPECT_NEAR(ball.transform().position().y, 2, 0.01f);
}

TEST_F(SpringJointTest, ConstantForceAddsItsForceEveryStep) {
  auto& ball = sphere("Ball", {0, 0, 0}, 0.5f);
  auto& body = ball.gameObject().addComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setMass(2);
  auto& cf = ball.gameObject().addComponent<ConstantForce>();
  cf.force = {4, 0, 0};
  frames(50);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);  // 4 N / 2 kg for 1 s
  // With gravity off and the push gone, the speed must stay at 2; a force still applied would add
  // 0.4 in these 10 steps.
  cf.setEnabled(false);
  frames(10);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);
  world.destroy(cf);
  frames(2);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace vorn::testing
