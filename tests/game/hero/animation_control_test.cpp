// The hero's animation driver: speeds and grounded state from the walker's velocity.
#include <gtest/gtest.h>

#include "game/hero/animation_control.h"
#include "game/hero/fakes.h"
#include "platform/animation/animator.h"
#include "content/assets/controllers.h"
#include "content/game_world.h"

namespace vorn {
namespace {

// Feeds a chosen velocity and ground contact to AnimationControl and reads the outcome from the
// animator. The fake walker and the driver share the hero object, while the animator sits on a
// child model, so the checks cover the whole path from walker to animator parameter. Speeds and
// grounding need a frame to pass through; the operations are called directly and must switch the
// state at once.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver finds its partners on creation: hold the hooks until the model is there.
    g.world.buildScope([&] {
      GameObject& hero = g.world.createObject("Player");
      walker = &hero.addComponent<testing::FakeController>();
      driver = &hero.addComponent<AnimationControl>();
      GameObject& model = g.world.createObject("HeroModel", &hero.transform());
      anim = &model.addComponent<Animator>();
      // Set inside the scope as well, so the parameters and states exist when the driver's hooks
      // run.
      anim->controller = content::heroController();
    });
  }
  float hs() const { return anim->getFloat("HorizontalSpeed"); }
  float vs() const { return anim->getFloat("VerticalSpeed"); }

  testing::GameWorld g{false};
  testing::FakeController* walker = nullptr;
  AnimationControl* driver = nullptr;
  Animator* anim = nullptr;
};

TEST_F(Driver, VerticalSpeedIsSignedAndZeroWithoutAVerticalPart) {
  struct Case {
    Vec3 v;
    // The first case moves at 5 m/s on the flat, which must not leak into the vertical value.
    float vertical;
  } cases[] = {{{3, 0, 4}, 0}, {{0, -6, 0}, -6}, {{1, 2.5f, 0}, 2.5f}, {{0, 0, 0}, 0}};
  for (const Case& c : cases) {
    walker->v = c.v;
    // One frame is enough because the vertical speed is not smoothed: it goes straight from 0 to
    // -6.
    g.frames(1);
    EXPECT_FLOAT_EQ(vs(), c.vertical) << c.v.x << "," << c.v.y << "," << c.v.z;
  }
}

TEST_F(Driver, HorizontalSpeedIsSmoothedEightyPercentAFrame) {
  walker->v = {0, 0, 10};
  // Each frame keeps 20 % of the old value and takes 80 % of the new one: 0.2 * 0 + 0.8 * 10 = 8.
  g.frames(1);
  EXPECT_NEAR(hs(), 8.0f, 1e-4f);
  // The gap of 2 shrinks to a fifth each frame, so after 30 more it is far below the tolerance.
  g.frames(30);
  EXPECT_NEAR(hs(), 10.0f, 1e-4f);
  walker->v = {0, -3, 0};  // a sudden stop (falling straight down)
  g.frames(1);
  EXPECT_NEAR(hs(), 2.0f, 1e-4f);  // 20 % kept
  g.frames(1);
  EXPECT_NEAR(hs(), 0.4f, 1e-4f);  // and it decays geometrically
  EXPECT_NEAR(vs(), -3.0f, 1e-4f);
}

TEST_F(Driver, GroundedFollowsTheWalker) {
  // The fake starts grounded, so the test begins with the opposite value to see a real change.
  walker->grounded = false;
  g.frames(1);
  EXPECT_FALSE(anim->getBool("IsGrounded"));
  walker->grounded = true;
  g.frames(1);
  EXPECT_TRUE(anim->getBool("IsGrounded"));
}

TEST_F(Driver, OperationsPlayTheirStates) {
  using Op = void (*)(AnimationControl&);
  struct Case {
    Op op;
    const char* state;
  } cases[] = {{[](AnimationControl& d) { d.Punch1(); }, "Punch1"},
               {[](AnimationControl& d) { d.Punch2(); }, "Punch2"},
               {[](AnimationControl& d) { d.Punch3(); }, "Punch3"},
               {[](AnimationControl& d) { d.Kick1(); }, "Kick1"},
               {[](AnimationControl& d) { d.Kick2(); }, "Kick2"},
               {[](AnimationControl& d) { d.player_hit(); }, "Hit1"},
               {[](AnimationControl& d) { d.player_hit2(); }, "Hit2"},
               {[](AnimationControl& d) { d.Death(); }, "Death"}};
  for (const Case& c : cases) {
    // No frame runs between the call and the check, and each case starts from the state the
    // previous one left.
    c.op(*driver);
    EXPECT_EQ(anim->currentStateName(), c.state);
  }
}

}  // namespace
}  // namespace vorn
