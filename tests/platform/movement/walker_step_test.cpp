// The walker's movement rules, stepped without a physics engine (see walker_sim.h).
#include "platform/movement/walker_step.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/movement/walker_sim.h"

namespace vorn {
namespace {

using test::WalkerSim;

const Vec3 kFwd{0, 0, 1};

// Stands on the flat floor for 5 steps of 0.02 s, so that the walker has its footing before a test
// asks it to jump or walk.
WalkerSim grounded() {
  WalkerSim sim;
  sim.run(5);
  return sim;
}

TEST(WalkerLanding, FallFromHeightLandsExactlyOnceAndStops) {
  for (float height : {0.3f, 2.0f, 15.0f, 80.0f}) {
    WalkerSim sim;
    sim.position.y = height;
    // The probe sees the floor from any height, so landing has to depend on the measured distance
    // and not merely on a hit.
    sim.probeReach = 1e9f;
    // 8 s of simulated time; even at 9.81 m/s2 a fall from 80 m takes only about 4 s.
    sim.run(400);
    EXPECT_EQ(sim.lands, 1) << "from " << height;
    EXPECT_TRUE(sim.s.grounded());
    EXPECT_NEAR(sim.position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(sim.s.momentum.y, 0.0f, 1e-5f);
    EXPECT_NEAR(sim.s.velocity.y, 0.0f, 1e-3f);
  }
}

TEST(WalkerLanding, LandEventCarriesTheFallSpeed) {
  WalkerSim sim;
  sim.position.y = 10;
  sim.probeReach = 1e9f;
  Vec3 landed{0};
  for (int i = 0; i < 200 && sim.lands == 0; ++i) {
    WalkerEvents ev = sim.step();
    // The fall speed has to be taken from the event, as the walker's own momentum is cleared by
    // the landing.
    if (ev.landed) landed = ev.landMomentum;
  }
  // About sqrt(2 g h) with the walker's own gravity.
  EXPECT_LT(landed.y, -0.8f * std::sqrt(2 * sim.cfg.gravity * 10));
}

TEST(WalkerLanding, EveryHeldJumpLandsOnceAndJumpsAgain) {
  WalkerSim sim = grounded();
  sim.run(1000, true);  // 20 s with jump held: it hops again at each landing
  EXPECT_GT(sim.jumps, 10);
  // The run may stop in the middle of a hop, so the last jump can still be waiting for its
  // landing.
  EXPECT_GE(sim.lands, sim.jumps - 1);
  EXPECT_LE(sim.lands, sim.jumps);
}

TEST(WalkerLanding, GroundJitterWhileStandingOrWalkingNeverLandsAgain) {
  // The sensor's distance wobbles (collision margins, uneven ground) by these amounts.
  for (float noise : {0.0f, 0.01f, 0.04f, 0.1f, 0.2f}) {
    WalkerSim sim = grounded();
    int before = sim.lands;
    // The sign flips each step, so a noise of 0.2 makes the measured distance swing by 0.4 from
    // one step to the next.
    sim.probeNoise = noise;
    sim.run(300, false, kFwd);
    EXPECT_EQ(sim.lands, before) << "noise " << noise;
    EXPECT_TRUE(sim.s.grounded()) << "noise " << noise;
  }
}

TEST(WalkerLanding, StepsDownAndUpStayGroundedWithoutLanding) {
  WalkerSim sim = grounded();
  int before = sim.lands;
  // Stairs: 0.25 m down every 1 m, then back up.
  sim.groundAt = [](const Vec3& p) { return -0.25f * std::floor(std::max(0.0f, p.z)); };
  sim.run(60, false, kFwd);
  // Below -1 means the ground is at -1.25 or lower, so at least five steps down have been taken.
  EXPECT_LT(sim.position.y, -1.0f);
  EXPECT_TRUE(sim.s.grounded());
  EXPECT_EQ(sim.lands, before);
}

TEST(WalkerLanding, WalkingOffAHighLedgeFallsAndLandsOnce) {
  WalkerSim sim = grounded();
  int before = sim.lands;
  sim.groundAt = [](const Vec3& p) { return p.z > 1 ? -3.0f : 0.0f; };
  // From the ledge the lower floor, 3 m down, is within reach of the probe; seeing it must not
  // count as standing on it.
  sim.probeReach = 10;
  sim.run(150, false, kFwd);
  EXPECT_EQ(sim.lands, before + 1);
  EXPECT_NEAR(sim.position.y, -3.0f, 1e-3f);
}

TEST(WalkerJump, OnlyFromTheGroundAndNeverTwiceInTheAir) {
  WalkerSim sim = grounded();
  sim.step(true);
  EXPECT_EQ(sim.jumps, 1);
  EXPECT_EQ(sim.s.mode, WalkerMode::Jumping);
  sim.run(10, false);
  // Ten steps with the key up make this a fresh press and not a held one, and it still must not
  // jump.
  sim.run(5, true);  // pressed again mid-air
  EXPECT_EQ(sim.jumps, 1);
  EXPECT_FALSE(sim.s.grounded());
}

TEST(WalkerJump, HoldingJumpsHigherThanATap) {
  // Returns the highest point in 3 s with jump held for the first holdSteps steps: 1 is a tap of
  // 0.02 s, 40 a hold of 0.8 s.
  auto apex = [](int holdSteps) {
    WalkerSim sim = grounded();
    float top = 0;
    for (int i = 0; i < 150; ++i) {
      sim.step(i < holdSteps);
      top = std::max(top, sim.position.y);
    }
    return top;
  };
  float tap = apex(1), held = apex(40);
  EXPECT_GT(tap, 1.0f);
  EXPECT_GT(held, tap + 0.5f);
  // Holding on must not lengthen the rise without end.
  EXPECT_LT(held, 6.0f);
}

TEST(WalkerJump, CoyoteTimeAfterWalkingOffAnEdge) {
  struct Case {
    int stepsAfterEdge;
    bool jumps;
  };
  // At 0.02 s a step these are 0.02, 0.08 and 0.24 s, so the grace period has to end somewhere
  // between the last two.
  for (Case c : {Case{1, true}, Case{4, true}, Case{12, false}}) {
    WalkerSim sim = grounded();
    sim.groundAt = [](const Vec3& p) { return p.z > 0.5f ? -20.0f : 0.0f; };
    while (sim.s.grounded()) sim.step(false, kFwd);
    // The loop above has already taken the first airborne step, so with a value of 1 nothing runs
    // here and the jump comes on the very next step.
    sim.run(c.stepsAfterEdge - 1, false, kFwd);
    sim.step(true, kFwd);
    EXPECT_EQ(sim.jumps, c.jumps ? 1 : 0) << c.stepsAfterEdge;
  }
}

TEST(WalkerGravity, OwnGravityWhileTheBodysFlagIsOffTopsTheEnginesUpWhileOn) {
  struct Case {
    bool bodyGravity;
    float engineGravity;
    float expectedFall;  // m/s after one second
  };
  const float own = WalkerSettings{}.gravity;
  // With the flag on, the walker adds only what the engine lacks: own - 9.81 in the second case,
  // nothing in the third, where 45 already exceeds its own gravity.
  for (Case c : {Case{false, 9.81f, own}, Case{true, 9.81f, own}, Case{true, 45.0f, 45.0f}}) {
    WalkerSim sim;
    sim.position.y = 100;
    sim.probeReach = 1;
    sim.bodyGravity = c.bodyGravity;
    sim.gravityOfBody = c.engineGravity;
    // 50 steps make one second, so fall speed equals the acceleration. Even at 45 the drop is only
    // about 23 m of the 100, well clear of the floor.
    sim.run(50);
    EXPECT_NEAR(sim.bodyVelocity.y, -c.expectedFall, 0.05f * c.expectedFall) << c.bodyGravity << c.engineGravity;
  }
}

TEST(WalkerGravity, ACeilingEndsTheRise) {
  WalkerSim sim = grounded();
  sim.ceiling = 2.5f;  // head room 0.5 m
  sim.step(true);
  sim.run(5, true);
  // The simulated ceiling zeroes the body's upward velocity, and the walker has to drop its
  // momentum to match, or it would hang there until gravity had used the rest up.
  EXPECT_LE(sim.s.momentum.y, 0.0f + 1e-4f);
  EXPECT_LE(sim.position.y, 0.5f + 1e-4f);
  sim.run(60);
  EXPECT_TRUE(sim.s.grounded());
}

TEST(WalkerMove, AShoveCarriesOnAsMomentumAWallStopsWithoutABounce) {
  WalkerSim sim = grounded();
  // The body now moves at a speed the walker did not set, which is how it can tell a push from its
  // own walking.
  sim.bodyVelocity += Vec3(12, 0, 0);  // an impulse between two steps
  sim.step();
  EXPECT_GT(sim.s.velocity.x, 10.0f);
  sim.run(30);
  EXPECT_NEAR(sim.s.velocity.x, 0.0f, 1e-3f);  // ground friction ends it

  sim.wallZ = 2;
  sim.run(60, false, kFwd);  // into the wall
  EXPECT_NEAR(sim.position.z, 2.0f, 1e-3f);
  sim.run(10);
  // The wall cancels the body's speed on every step. Were that loss stored up as backward
  // momentum, the walker would shoot away from the wall once the stick is released.
  EXPECT_GE(sim.s.velocity.z, -1e-3f);  // let go: no spring back
  EXPECT_NEAR(sim.position.z, 2.0f, 0.01f);
}

TEST(WalkerMove, ReachesSpeedAndStopsQuickly) {
  WalkerSim sim = grounded();
  sim.run(8, false, kFwd);  // 0.16 s
  EXPECT_NEAR(sim.s.velocity.z, sim.cfg.movementSpeed, 0.01f);
  sim.run(6, false);  // 0.12 s
  EXPECT_NEAR(math::length(sim.s.velocity), 0.0f, 1e-3f);
}

TEST(WalkerMove, MovementSpeedZeroHoldsTheWalkerStill) {
  WalkerSim sim = grounded();
  sim.run(20, false, kFwd);
  sim.cfg.movementSpeed = 0;
  // The stick stays pressed, so only the zero speed can bring the walker to a stop.
  sim.run(10, false, kFwd);
  EXPECT_NEAR(math::length(sim.s.velocity), 0.0f, 1e-3f);
}

TEST(WalkerMove, AJumpKeepsItsRunAndSteersGently) {
  WalkerSim sim = grounded();
  sim.run(15, false, kFwd);
  sim.step(true, kFwd);
  sim.run(10, false);  // stick let go in the air
  // On the ground, 6 steps without input are enough to stop; in the air, 10 steps may cost no more
  // than a fifth of the speed.
  EXPECT_GT(sim.s.velocity.z, 0.8f * sim.cfg.movementSpeed);
  sim.run(10, false, Vec3(1, 0, 0));
  EXPECT_GT(sim.s.velocity.x, 1.0f);
  EXPECT_LT(sim.s.velocity.x, sim.cfg.movementSpeed);
}

TEST(WalkerSlope, GentleSlopeWalksAlongItSteepSlopeSlides) {
  struct Case {
    float degrees;
    WalkerMode mode;
  };
  for (Case c : {Case{20, WalkerMode::Grounded}, Case{70, WalkerMode::Sliding}}) {
    float t = std::tan(c.degrees * math::kDeg2Rad);
    // The ground is y = z * t, so its normal points along (0, 1, -t). For 20 degrees t is about
    // 0.36, for 70 degrees about 2.75.
    Vec3 n = glm::normalize(Vec3(0, 1, -t));  // ground rises towards +z
    WalkerSim sim;
    sim.groundAt = [t](const Vec3& p) { return p.z * t; };
    sim.normalAt = [n](const Vec3&) { return n; };
    sim.run(10);
    int lands = sim.lands;
    sim.run(25, false, kFwd);  // walk uphill
    EXPECT_EQ(sim.s.mode, c.mode) << c.degrees;
    // Sliding counts as grounded too, so grounded() alone does not mean that a jump is possible.
    EXPECT_TRUE(sim.s.grounded());
    EXPECT_EQ(sim.lands, lands);
    if (c.mode == WalkerMode::Grounded) {
      // 25 steps are 0.5 s, so full speed on the flat would cover 0.5 * movementSpeed; half of
      // that is enough here.
      EXPECT_GT(sim.position.z, 0.5f * sim.cfg.movementSpeed * 0.5f);
    } else {
      EXPECT_LT(sim.position.z, 0.0f);  // slid back down
      sim.step(true, kFwd);
      EXPECT_EQ(sim.jumps, 0);  // no jumping off a slope too steep to stand on
    }
  }
}

TEST(WalkerStep, BadInputChangesNothingOrIsIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  WalkerSim sim = grounded();
  WalkerState before = sim.s;
  WalkerInput in;
  in.dt = 0;
  // A zero or NaN time step must leave the state as it was, including the mode, although this
  // input reports no ground.
  stepWalker(sim.s, in, sim.cfg);
  in.dt = nan;
  stepWalker(sim.s, in, sim.cfg);
  EXPECT_EQ(sim.s.velocity, before.velocity);
  EXPECT_EQ(sim.s.mode, before.mode);
  // Only x is NaN, yet it must not reach either axis of the velocity, where it would stick from
  // step to step.
  sim.run(5, false, Vec3(nan, 0, 1));
  EXPECT_TRUE(std::isfinite(sim.s.velocity.x) && std::isfinite(sim.s.velocity.z));
}

TEST(MovementDirection, FlattenedCameraAxesScaledAndClamped) {
  struct Case {
    Quat camera;
    float h, v;
    Vec3 expect;
  };
  const float r = std::sqrt(0.5f);
  const Case cases[] = {
      {math::kIdentity, 0, 1, {0, 0, 1}},
      {math::kIdentity, 1, 1, {r, 0, r}},                 // diagonal shortened to length 1
      {math::kIdentity, 0.5f, 0, {0.5f, 0, 0}},           // partial deflection kept
      {math::euler(0, 90, 0), 0, 1, {1, 0, 0}},           // camera turned right
      {math::euler(40, 0, 0), 0, 1, {0, 0, 1}},           // pitched down: still full speed
      {math::euler(90, 180, 0), 0, 1, {0, 0, -1}},        // straight down: forward from right
      {math::euler(0, 0, 30), 1, 0, {1, 0, 0}},           // rolled: right stays flat
  };
  for (const Case& c : cases) {
    // For the camera looking straight down, forward has no flat part left. Its right is (-1, 0,
    // 0), and right cross up gives the expected (0, 0, -1).
    Vec3 d = movementDirection(c.camera * math::kRight, c.camera * math::kForward, math::kUp, c.h, c.v);
    EXPECT_NEAR(d.x, c.expect.x, 1e-4f);
    EXPECT_NEAR(d.y, c.expect.y, 1e-4f);
    EXPECT_NEAR(d.z, c.expect.z, 1e-4f);
  }
}

TEST(TakeOverVelocity, SplitsIntoMovementAndMomentum) {
  WalkerState s;
  // Of the 20 sideways, 7 fits the movement speed and the other 13 becomes momentum, as does all
  // of the vertical 5. The parts still add up to the velocity given, so nothing jolts at the
  // handover.
  takeOverVelocity(s, Vec3(20, 5, 0), math::kUp, 7);
  EXPECT_EQ(s.moveVelocity, Vec3(7, 0, 0));
  EXPECT_EQ(s.momentum, Vec3(13, 5, 0));
  EXPECT_EQ(s.velocity, Vec3(20, 5, 0));
  EXPECT_EQ(s.mode, WalkerMode::Rising);
}

TEST(TakeOverVelocity, HandedBackInTheAirAfterLeavingTheGroundDisabledGivesNoLedgeJump) {
  // Disabled standing (a wall run from the street), enabled again high up with jump held.
  WalkerSim sim = grounded();
  ASSERT_TRUE(sim.s.grounded());
  sim.position.y = 6;
  sim.bodyVelocity = Vec3(0, 0, 4);
  // The state still says grounded although the body is 6 m up. Unless the takeover clears that,
  // the held jump below would pass as a late jump off a ledge.
  takeOverVelocity(sim.s, sim.bodyVelocity, math::kUp, sim.cfg.movementSpeed);
  sim.run(3, true);
  EXPECT_EQ(sim.jumps, 0);
  EXPECT_FALSE(sim.s.grounded());
  sim.run(200);
  EXPECT_EQ(sim.lands, 1);
  // Walking off a ledge still allows the late jump.
  sim.groundAt = [](const Vec3& p) { return p.z > 1 ? -6.0f : 0.0f; };
  // Puts the feet 0.1 m before the new edge at z = 1, so the few steps forward below carry them
  // over it.
  sim.position = Vec3(0, 0, 0.9f);
  sim.run(5);
  sim.run(4, false, kFwd);
  sim.step(true, kFwd);
  EXPECT_EQ(sim.jumps, 1);
}

}  // namespace
}  // namespace vorn
