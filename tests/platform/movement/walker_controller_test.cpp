// The walker controller on a real physics world: ground contact, events, enable and disable.
#include "platform/movement/walker_controller.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/movement/fakes.h"

namespace vorn {
namespace {

using test::HeroScene;

struct Counter {
  int lands = 0, jumps = 0;
  Vec3 lastLand{0};
  void attach(WalkerController& w) {
    w.onLand.add([this](const Vec3& m) {
      ++lands;
      lastLand = m;
    });
    w.onJump.add([this](const Vec3&) { ++jumps; });
  }
};

TEST(WalkerController, DroppedOntoTheFloorLandsExactlyOnceAndRests) {
  for (float height : {0.0f, 0.5f, 4.0f, 25.0f}) {
    HeroScene s(height);
    Counter c;
    c.attach(*s.walker);
    s.run(4);
    EXPECT_EQ(c.lands, height > 0 ? 1 : 0) << height;  // standing from the start is no landing
    EXPECT_TRUE(s.walker->isGrounded());
    EXPECT_NEAR(s.position().y, 1.0f, 0.05f);
    EXPECT_NEAR(s.walker->velocity().y, 0.0f, 0.05f);
  }
}

TEST(WalkerController, HoldingJumpHopsAndEachHopLandsOnce) {
  HeroScene s;
  Counter c;
  c.attach(*s.walker);
  s.run(0.5f);
  s.input->jump = true;
  s.input->v = 1;  // hopping along
  s.run(6);
  s.input->jump = false;
  s.run(2);
  EXPECT_GE(c.jumps, 4);
  EXPECT_EQ(c.lands, c.jumps);
  EXPECT_TRUE(s.walker->isGrounded());
}

TEST(WalkerController, WalksWhereTheCameraFaces) {
  HeroScene s;
  s.camera->transform().setLocalRotation(math::euler(30, 90, 0));  // right, pitched down
  s.run(0.3f);
  s.input->v = 1;
  s.run(1);
  Vec3 p = s.position();
  EXPECT_GT(p.x, 0.8f * s.walker->movementSpeed() * 0.9f);
  EXPECT_NEAR(p.z, 0.0f, 0.05f);
  EXPECT_NEAR(s.walker->velocity().x, s.walker->movementSpeed(), 0.05f);
  EXPECT_NEAR(s.body->velocity().x, s.walker->movementSpeed(), 0.05f);
}

TEST(WalkerController, WhileDisabledKeepsItsLastVelocityAndGroundedState) {
  struct Case {
    bool airborne;  // disabled in the middle of a jump, or while walking
  };
  for (Case c : {Case{false}, Case{true}}) {
    HeroScene s;
    Counter count;
    count.attach(*s.walker);
    s.run(0.3f);
    s.input->v = 1;
    s.input->jump = c.airborne;
    s.run(c.airborne ? 0.1f : 0.5f);
    Vec3 v = s.walker->velocity();
    bool grounded = s.walker->isGrounded();
    ASSERT_EQ(grounded, !c.airborne);
    int lands = count.lands;
    // Taken over as in a swing: gravity on, the body thrown about by others.
    s.walker->setEnabled(false);
    s.body->setUseGravity(true);
    s.body->setVelocity({0, 12, -5});
    for (int i = 0; i < 180; ++i) {
      s.world.step(1.0f / 60.0f);
      ASSERT_EQ(s.walker->velocity(), v);
      ASSERT_EQ(s.walker->isGrounded(), grounded);
    }
    EXPECT_EQ(count.lands, lands);  // the hero came down, but no landing while disabled
    s.body->setUseGravity(false);
    s.walker->setEnabled(true);
    s.input->jump = false;
    s.input->v = 0;
    s.run(1.5f);
    EXPECT_TRUE(s.walker->isGrounded());
    EXPECT_NEAR(s.walker->velocity().z, 0.0f, 0.05f);
  }
}

TEST(WalkerController, JumpsAsHighWhateverTheBodysGravityFlagAndScale) {
  // After a swing let go in the air the flag stays on while the walker is back in charge; a body
  // that falls harder than the world (gravity scale) gets no more from the walker than it lacks.
  struct Case {
    bool flag;
    float scale;
  } cases[] = {{false, 1}, {true, 1}, {true, 3}, {false, 3}};
  float apex[std::size(cases)];
  for (size_t k = 0; k < std::size(cases); ++k) {
    HeroScene s;
    Counter c;
    c.attach(*s.walker);
    s.body->setUseGravity(cases[k].flag);
    s.body->setGravityScale(cases[k].scale);
    s.run(0.5f);
    s.input->jump = true;
    s.run(0.1f);
    s.input->jump = false;
    apex[k] = 0;
    for (int i = 0; i < 120; ++i) {
      s.world.step(1.0f / 60.0f);
      apex[k] = std::max(apex[k], s.position().y);
    }
    EXPECT_EQ(c.jumps, 1) << k;
    EXPECT_EQ(c.lands, 1) << k;
    EXPECT_NEAR(apex[k], apex[0], 0.1f) << k;
  }
  EXPECT_GT(apex[0], 3.0f);
}

TEST(WalkerController, OnItsFeetTheBodyWeighsThePlantedMassAndInTheAirItsOwn) {
  HeroScene s;
  s.body->setMass(1.5f);
  s.walker->plantedMass = 80;
  s.run(0.5f);
  EXPECT_EQ(s.body->mass(), 80) << "standing";
  // A heavy crate rolled into the standing hero hardly moves it.
  GameObject& crate = s.world.createObject("Crate");
  crate.transform().setPosition({-1.5f, 0.6f, 0});
  crate.addComponent<SphereCollider>().setRadius(0.5f);
  auto& crateBody = crate.addComponent<Rigidbody>();
  crateBody.setMass(7);
  crateBody.setVelocity({6, 0, 0});
  s.run(0.5f);
  EXPECT_LT(std::abs(s.position().x), 0.1f);
  s.input->jump = true;
  s.run(0.1f);
  s.input->jump = false;
  EXPECT_EQ(s.body->mass(), 1.5f) << "in the air";
  s.run(1.5f);
  EXPECT_EQ(s.body->mass(), 80) << "landed";
  s.walker->setEnabled(false);
  EXPECT_EQ(s.body->mass(), 1.5f) << "handed to the physics";
  s.walker->setEnabled(true);
  s.walker->plantedMass = 0;
  s.run(0.2f);
  EXPECT_EQ(s.body->mass(), 1.5f) << "no planted mass: always its own";
}

TEST(WalkerController, ReEnabledInTheAirCarriesTheBodysMotionOn) {
  HeroScene s(10);
  s.run(0.1f);
  s.walker->setEnabled(false);
  s.body->setVelocity({0, 0, 15});  // let go of a swing at speed
  s.world.step(1.0f / 60.0f);
  s.walker->setEnabled(true);
  s.world.step(1.0f / 60.0f);
  EXPECT_GT(s.walker->velocity().z, 14.0f);
  EXPECT_FALSE(s.walker->isGrounded());
}

TEST(WalkerController, MomentumAndMovementSpeedAreTheCallersToSet) {
  HeroScene s;
  s.run(0.3f);
  s.walker->setMomentum({0, 0, 0});
  EXPECT_EQ(s.walker->momentum(), Vec3(0));
  s.walker->setMomentum({10, 0, 0});
  s.run(0.05f);
  EXPECT_GT(s.walker->velocity().x, 5.0f);  // a shove...
  s.run(0.5f);
  EXPECT_NEAR(s.walker->velocity().x, 0.0f, 0.05f);  // ...that ground friction soon ends

  float speed = s.walker->movementSpeed();
  s.walker->setMovementSpeed(0);
  s.input->v = 1;
  s.run(0.5f);
  EXPECT_NEAR(math::length(s.walker->velocity()), 0.0f, 0.05f);
  s.walker->setMovementSpeed(speed);
  s.run(0.5f);
  EXPECT_NEAR(s.walker->velocity().z, speed, 0.05f);
}

TEST(WalkerController, StandsOnAnEdgeItsCentreHasPassed) {
  HeroScene s;
  GameObject& ledge = s.world.createObject("Ledge");
  ledge.transform().setPosition({0, 1, 10.6f});  // top at 2, near edge at z = 10.1
  ledge.addComponent<BoxCollider>().setSize({4, 2, 1});
  s.hero->transform().setPosition({0, 3, 9.8f});  // centre 0.3 m off the edge
  Counter c;
  c.attach(*s.walker);
  for (int i = 0; i < 4; ++i) {
    s.run(0.5f);
    EXPECT_TRUE(s.walker->isGrounded());
    EXPECT_GT(s.position().y, 2.85f);  // on the rounded bottom, a little below flat standing
    EXPECT_GT(s.position().z, 9.7f);   // not slipping off
  }
  EXPECT_EQ(c.lands, 1);
}

TEST(WalkerController, BumpsWallsAndRampsUnderfootNeverCountAsLandings) {
  HeroScene s;
  for (int i = 0; i < 12; ++i) {  // kerbs and rubble: 5-12 cm bumps every metre and a half
    GameObject& bump = s.world.createObject("Bump");
    float h = 0.05f + 0.07f * static_cast<float>(i % 3) / 2.0f;
    bump.transform().setPosition({0, h / 2, 2.0f + 1.5f * static_cast<float>(i)});
    bump.addComponent<BoxCollider>().setSize({3, h, 0.6f});
  }
  GameObject& ramp = s.world.createObject("Ramp");  // a 15-degree ramp along the wall, rising to +x
  ramp.transform().setPosition({6, 0, 19.5f});
  ramp.transform().setRotation(math::euler(0, 0, 15));
  ramp.addComponent<BoxCollider>().setSize({6, 0.5f, 3});
  GameObject& wall = s.world.createObject("Wall");  // a wall at the end of the path
  wall.transform().setPosition({0, 3, 21});
  wall.addComponent<BoxCollider>().setSize({10, 6, 1});
  Counter c;
  c.attach(*s.walker);
  s.run(0.3f);
  s.input->v = 1;
  s.run(4);  // over the bumps and into the wall, pressing on
  EXPECT_EQ(c.lands, 0);
  EXPECT_TRUE(s.walker->isGrounded());
  EXPECT_NEAR(s.position().z, 20.0f, 0.1f);  // stopped by the wall, not climbing it
  EXPECT_LT(s.position().y, 1.2f);
  s.input->v = 0;
  s.input->h = 1;
  s.run(1.0f);  // along the wall and up the ramp
  EXPECT_EQ(c.lands, 0);
  EXPECT_TRUE(s.walker->isGrounded());
  EXPECT_GT(s.position().y, 1.3f);
}

TEST(WalkerController, WalkingOffARoofFallsAndLandsOnceBelow) {
  HeroScene s;
  GameObject& roof = s.world.createObject("Roof");
  roof.transform().setPosition({0, 3, 0});
  roof.addComponent<BoxCollider>().setSize({6, 6, 6});  // top at 6, edge at z = 3
  s.hero->transform().setPosition({0, 7, 0});
  Counter c;
  c.attach(*s.walker);
  s.run(0.5f);
  ASSERT_TRUE(s.walker->isGrounded());
  int lands = c.lands;
  s.input->v = 1;
  s.run(3);
  EXPECT_GT(s.position().z, 4.0f);
  EXPECT_NEAR(s.position().y, 1.0f, 0.05f);
  EXPECT_EQ(c.lands, lands + 1);
}

TEST(WalkerController, ClimbsLowStepsAndWalksDownThemWithoutLanding) {
  HeroScene s;
  for (int i = 0; i < 4; ++i) {  // 0.2 m steps up, 0.5 m deep, then a plateau
    GameObject& step = s.world.createObject("Step");
    step.transform().setPosition({0, 0.1f * (i + 1), 2.0f + 0.5f * i + 5.0f});
    step.addComponent<BoxCollider>().setSize({4, 0.2f * (i + 1), 10.0f});
  }
  Counter c;
  c.attach(*s.walker);
  s.run(0.3f);
  s.input->v = 1;
  s.run(1.2f);
  EXPECT_NEAR(s.position().y, 1.8f, 0.1f);  // on top of the fourth step
  s.input->v = -1;
  s.run(1.5f);
  EXPECT_NEAR(s.position().y, 1.0f, 0.1f);
  EXPECT_EQ(c.lands, 0);
}

}  // namespace
}  // namespace vorn
