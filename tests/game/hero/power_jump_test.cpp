// The power jump: a jump with 30 clap power pins every enemy vertically while the hero is up,
// and its landing spawns the debris burst with a thud.
#include <gtest/gtest.h>

#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_movement.h"
#include "game/hero/animation_control.h"
#include "platform/audio/audio.h"
#include "platform/physics/particle_system.h"
#include "content/street_scene.h"

namespace vorn {
namespace {

// Plays power jumps with the real hero of the street scene and two thugs as witnesses. A test sets
// the clap's power, lets the driver copy it, presses the jump button and then looks at the power
// left, the thugs' constraints, the animation, the burst object Kankar and the thud. The order
// matters: power set without the frames after it would not yet be known to the driver when the
// button goes down. Landing ends the jump and frees the thugs.
class PowerJump : public testing::StreetScene {
 protected:
  void SetUp() override {
    StreetScene::SetUp();
    for (int i = 0; i < 2; ++i) {
      GameObject* t = g.world.instantiate("Enemy/Thug", Vec3(-8.0f - 3 * i, 0, 10));
      // With their movement switched off, the thugs' own walking takes no part in the test.
      t->getComponent<EnemyMovement>()->setEnabled(false);
      thugs.push_back(t);
    }
    g.frames(2);
  }
  AnimationControl& driver() { return *hero().getComponent<AnimationControl>(); }
  ThunderClap& clap() { return *hero().getComponent<ThunderClap>(); }
  MyButton& jump() { return *g.find("Canvas/In_GameControls/Jump").getComponent<MyButton>(); }
  bool pinned(GameObject* t) {
    // An exact match: rotation and height are frozen, while sideways movement stays free.
    return t->getComponent<Rigidbody>()->constraints() ==
           (RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  }
  bool thudPlaying() {
    // Ended voices are skipped, so this must be asked soon after the landing, while the clip still
    // sounds.
    for (const Voice& v : g.world.service<Audio>()->voices())
      if (v.oneShot && !v.ended && v.clip && v.clip->name() == "Sounds/thud") return true;
    return false;
  }
  // Runs until the walker is on the ground again (at most `limit` seconds).
  void untilLanded(float limit = 3) {
    // The walker can still count as grounded just after a press; f > 3 makes at least four frames
    // run, or the wait would end before the take-off. At 60 frames a second a limit of 3 means 180
    // frames.
    for (int f = 0; f < limit * 60 && !(walker().isGrounded() && f > 3); ++f) g.frames(1);
  }
  void setPower(float p) {
    clap().powerMeter = p;
    g.frames(2);  // the driver's copy follows at the next physics step
  }
  // A press of the jump button long enough for the walker to see it (a physics step).
  void tapJump() {
    jump().buttonPressed = true;
    g.frames(3);
    jump().buttonPressed = false;
  }
  std::vector<GameObject*> thugs;
};

TEST_F(PowerJump, ThirtyPowerMakesAJumpAPowerJumpAndLessAPlainOne) {
  struct Case {
    float power;
    // Thirty is enough and 29.9 is not: the meter goes from 30 to 0, stays at 29.9, and goes from
    // 100 to 70.
    bool power_jump;
  } cases[] = {{30, true}, {29.9f, false}, {100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    setPower(c.power);
    tapJump();
    EXPECT_FLOAT_EQ(clap().powerMeter, c.power_jump ? c.power - 30 : c.power);
    // isJump is read by its field name. Right after the press it is the opposite of
    // JumpKeyPressed, which is true again after either kind of landing.
    EXPECT_EQ(readField(driver(), "isJump")->get<bool>(), c.power_jump);
    EXPECT_EQ(driver().JumpKeyPressed, !c.power_jump);
    for (GameObject* t : thugs) EXPECT_EQ(pinned(t), c.power_jump);
    EXPECT_EQ(heroAnim().currentStateName() == "Power Jump", c.power_jump);
    g.frames(8);
    EXPECT_FALSE(walker().isGrounded()) << "the walker's own jump, from the same button";
    untilLanded();
    // Checked right at the landing, since both the burst and the thud are short-lived.
    EXPECT_EQ(g.world.find("Kankar") != nullptr, c.power_jump);
    EXPECT_EQ(thudPlaying(), c.power_jump);
    for (GameObject* t : thugs) EXPECT_FALSE(pinned(t)) << "free again";
    EXPECT_TRUE(driver().JumpKeyPressed);
    // Lets the burst and the thud run out, or the plain jump in the next case would find those of
    // this one.
    g.seconds(2);
  }
}

TEST_F(PowerJump, TheBurstRisesFromTheLandingPointUnderTheHerosParentAndLastsItsDuration) {
  setPower(100);
  tapJump();
  untilLanded();
  GameObject* burst = g.world.find("Kankar");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().parent(), hero().transform().parent());
  Vec3 want = hero().transform().position() + Vec3(0, AnimationControl::kBurstRaise, 0);
  EXPECT_NEAR(math::distance(burst->transform().position(), want), 0, 0.1f);
  // Below it, the systems whose parent's name marks them as the debris burst.
  int debris = 0;
  // The burst's own system is left out; the ones counted have collision switched on.
  for (ParticleSystem* ps : burst->getComponentsInChildren<ParticleSystem>())
    if (&ps->gameObject() != burst && ps->collision.enabled) ++debris;
  EXPECT_GT(debris, 0);
  // The two checks bracket the end: the burst is still there 0.1 s before this time and gone 0.05
  // s after it.
  float life = burst->getComponent<ParticleSystem>()->main.duration - 0.02f;
  g.seconds(life - 0.1f);
  EXPECT_NE(g.world.find("Kankar"), nullptr);
  g.seconds(0.15f);
  EXPECT_EQ(g.world.find("Kankar"), nullptr);
}

TEST_F(PowerJump, StartsInTheAirTooAndABurstWaitsForTheNextGroundContact) {
  // The hero is held 8 m up, so the press comes without ground contact, yet it still costs 30 of
  // the 60.
  hover(Vec3(0, 8, 0));
  setPower(60);
  tapJump();
  EXPECT_FLOAT_EQ(clap().powerMeter, 30);
  EXPECT_TRUE(pinned(thugs[0]));
  // Half a second in the air must not bring the burst; it needs the fall and the contact that
  // follow.
  g.frames(30);
  EXPECT_EQ(g.world.find("Kankar"), nullptr);
  unfreeze();
  untilLanded();
  EXPECT_NE(g.world.find("Kankar"), nullptr);
}

TEST_F(PowerJump, HoldingJumpThroughAPowerLandingStartsTheNextOneAtOnce) {
  setPower(100);
  jump().buttonPressed = true;
  g.frames(1);
  EXPECT_FLOAT_EQ(clap().powerMeter, 70);
  // Stops at the first frame that has the burst, so the single frame after it is the one where the
  // held button starts the next jump, taking 70 down to 40.
  for (int f = 0; f < 180 && !g.world.find("Kankar"); ++f) g.frames(1);
  ASSERT_NE(g.world.find("Kankar"), nullptr);
  g.frames(1);
  EXPECT_FLOAT_EQ(clap().powerMeter, 40);
  EXPECT_TRUE(readField(driver(), "isJump")->get<bool>());
  jump().buttonPressed = false;
}

TEST_F(PowerJump, APlainLandingSpawnsNothingAndPlaysNoThud) {
  // A drop from 6 m without any press: height alone must not count as a power landing.
  hover(Vec3(0, 6, 0));
  unfreeze();
  untilLanded();
  EXPECT_EQ(g.world.find("Kankar"), nullptr);
  EXPECT_FALSE(thudPlaying());
}

}  // namespace
}  // namespace vorn
