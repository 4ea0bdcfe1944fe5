// The model turning to face its walk.
#include "platform/movement/turn_toward_velocity.h"

#include <gtest/gtest.h>

#include "platform/movement/fakes.h"

namespace vorn {
namespace {

TEST(TurnYawToward, EasesInTheShortWayAndFinishes) {
  struct Case {
    float from, to, dt;
    float expect;
  };
  const Case cases[] = {
      {0, 90, 0, 0},           // no time, no turn
      {170, -170, 1, -170},    // a long frame lands on it, through 180 not 0
      {0, 1, 0.02f, 1},        // the last degree finishes at the minimum speed
  };
  for (const Case& c : cases) EXPECT_NEAR(turnYawToward(c.from, c.to, c.dt, 12, 90), c.expect, 1e-3f);
  float yaw = 0;
  for (int i = 0; i < 5; ++i) yaw = turnYawToward(yaw, 179, 0.02f, 12, 90);
  EXPECT_GT(yaw, 60.0f);  // big turns are quick at first...
  EXPECT_LT(yaw, 179.0f);  // ...but never a snap
  for (int i = 0; i < 40; ++i) yaw = turnYawToward(yaw, 179, 0.02f, 12, 90);
  EXPECT_NEAR(yaw, 179.0f, 1e-3f);
}

TEST(TurnTowardVelocity, TheModelFacesTheWalkAndKeepsItWhenStopped) {
  test::HeroScene s;
  GameObject& model = s.world.createObject("Model", &s.hero->transform());
  model.addComponent<TurnTowardVelocity>();
  s.input->h = 1;  // walk right
  s.run(1);
  EXPECT_NEAR(model.transform().forward().x, 1.0f, 1e-3f);
  s.input->h = 0;
  s.run(1);
  EXPECT_NEAR(model.transform().forward().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace vorn
