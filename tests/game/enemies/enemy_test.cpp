// The enemy's animation names, its chase-and-attack loop and its reaction to area attacks.
#include <gtest/gtest.h>

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_ai.h"
#include "game/enemies/enemy_animation.h"
#include "game/enemies/enemy_collision.h"
#include "game/enemies/enemy_movement.h"
#include "platform/physics/rigidbody.h"
#include "content/fight_scene.h"
#include "content/prefabs/templates.h"

namespace vorn {
namespace {

// Drives single thugs through their animation triggers, their chase and attacks on the hero, and
// their reactions to particle hits. Tests that need a chase place the thug and switch its
// EnemyMovement on themselves, then read its velocity, state and attack timer as frames pass.
// Particle hits and facing are called directly and checked with no frame between, so gravity and
// the chase cannot blur the numbers. The push direction of a hit comes from velo on the hero's
// ThunderClap, which a test must set beforehand.
class Enemy : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(2);
  }
  EnemyMovement& move(int i) { return *thug(i).getComponent<EnemyMovement>(); }
  float timer(int i) { return move(i).attackTimer(); }
  // A particle system whose parent bears `parentName` (none when empty).
  GameObject& particleSource(const std::string& parentName) {
    GameObject* parent = parentName.empty() ? nullptr : &g.world.createObject(parentName);
    // The object's own name is the same in every case, so only the parent's name can decide the
    // reaction.
    return g.world.createObject("Particles", parent ? &parent->transform() : nullptr);
  }
};

TEST_F(Enemy, AnimationOperationsSetTheirNames) {
  EnemyAnimation& a = *thugModel(1).getComponent<EnemyAnimation>();
  Animator& anim = thugAnim(1);
  const char* attacks[] = {"Attack1", "Attack2", "Attack3"};
  for (int i = 0; i < 3; ++i) {
    a.EnemyAttack(i);
    EXPECT_TRUE(anim.getBool(attacks[i]));
    // No frame runs to consume the trigger, so it is cleared by hand. The checks for bad indexes
    // below rely on all three being unset.
    anim.resetTrigger(attacks[i]);
  }
  // Valid attacks are 0 to 2. The values just outside on both sides, and one further off, must set
  // no trigger.
  for (int bad : {-1, 3, 7}) {
    a.EnemyAttack(bad);
    for (const char* t : attacks) EXPECT_FALSE(anim.getBool(t)) << bad;
  }
  a.Walk(true);
  EXPECT_TRUE(anim.getBool("Movement"));
  a.Walk(false);
  EXPECT_FALSE(anim.getBool("Movement"));
  a.Play_IdleAnimation();
  EXPECT_EQ(anim.currentStateName(), "Enemy_Idle");
  struct Op {
    void (EnemyAnimation::*fn)();
    const char* trigger;
  } ops[] = {{&EnemyAnimation::KnockDown, "KnockDown"}, {&EnemyAnimation::StandUp, "StandUp"},
             {&EnemyAnimation::Hit, "Hit"}, {&EnemyAnimation::Death_Enemy, "Death"}};
  for (const Op& op : ops) {
    (a.*op.fn)();
    EXPECT_TRUE(anim.getBool(op.trigger)) << op.trigger;
    anim.resetTrigger(op.trigger);
  }
}

TEST_F(Enemy, ChasesStopsWithinReachAndAttacksAtOnceThenEveryTwoSeconds) {
  thug(1).transform().setPosition(Vec3(0, 0, 6));
  move(1).setEnabled(true);
  g.frames(5);
  EXPECT_TRUE(move(1).chasing());
  EXPECT_NEAR(glm::length(thug(1).getComponent<Rigidbody>()->velocity()), 5.0f, 0.1f);
  // Frame by frame until it arrives: the first attack comes in the very frame it does.
  int frames = 0;
  while (!move(1).attacking() && frames++ < 200) g.frames(1);
  // The loop also ends after about 200 frames, some 3.3 s, so that a thug that never arrives fails
  // here instead of hanging the test.
  ASSERT_TRUE(move(1).attacking());
  // An attack puts the timer back to zero, so a value this small in the arrival frame means that
  // one has just been made.
  EXPECT_LT(timer(1), 0.05f);
  EXPECT_LE(glm::distance(thug(1).transform().position(), hero().transform().position()), 1.0f + 1e-3f);
  EXPECT_LT(glm::length(thug(1).getComponent<Rigidbody>()->velocity()), 1e-3f);
  EXPECT_FALSE(thugAnim(1).getBool("Movement"));
  g.seconds(1.98f);
  EXPECT_GT(timer(1), 1.95f);
  // Three frames add 0.05 s to the 1.98 s, which passes the two seconds. The timer starts over and
  // reads only a few hundredths.
  g.frames(3);
  EXPECT_LT(timer(1), 0.1f);
}

TEST_F(Enemy, ChaseResumesBeyondTwoAndTheTimerCarriesOver) {
  thug(1).transform().setPosition(Vec3(0, 0, 3));
  move(1).setEnabled(true);
  // With the hero near the origin, the thug walks 2 of the 3 units at speed 5 in about 0.4 s and
  // fights for the rest of the second.
  g.seconds(1.0f);
  ASSERT_TRUE(move(1).attacking());
  g.seconds(0.5f);
  float before = timer(1);
  // Between 1 and 2 units away it keeps attacking.
  hero().transform().setPosition(thug(1).transform().position() + Vec3(0, 0, -1.6f));
  // The gap of 1.6 is too wide to start an attack but too narrow to end one. The two limits keep
  // the thug from flickering between chase and attack at the edge of its reach.
  g.frames(2);
  EXPECT_TRUE(move(1).attacking());
  hero().transform().setPosition(thug(1).transform().position() + Vec3(0, 0, -6));
  g.frames(2);
  EXPECT_TRUE(move(1).chasing());
  EXPECT_FALSE(move(1).attacking());
  float kept = timer(1);
  // A timer reset by the return to the chase would fall below the earlier value. Staying under 2
  // shows that it was carried over with no attack falling due.
  EXPECT_GE(kept, before);
  EXPECT_LT(kept, 2.0f);
}

TEST_F(Enemy, ChaseFollowsTheStraightLineEvenUpwards) {
  // Keeps the hero hanging at height 6. If it fell, the line to it would flatten and the expected
  // upward speed would be wrong.
  hero().getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
  hero().transform().setPosition(Vec3(0, 6, 0));
  thug(1).transform().setPosition(Vec3(0, 0, 8));
  move(1).setEnabled(true);
  g.frames(3);
  Vec3 v = thug(1).getComponent<Rigidbody>()->velocity();
  // Along the line to the hero (6 up, 8 back): speed 5 split 3 up and 4 towards it, less
  // the one step of gravity the physics adds after the chase sets it.
  EXPECT_NEAR(v.y, 3.0f - 9.81f * 0.02f, 0.02f);
  EXPECT_NEAR(v.z, -4.0f, 0.15f);
}

// The body the physics steps is the one drawn: upright, turned to the hero, wherever the hero
// stands, so a chase toward a hero above or below does not lean the capsule into its neighbours
// or the floor.
TEST_F(Enemy, ChasingBodyStaysUprightFacingTheHeroAtEachStep) {
  hero().getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
  struct Case {
    Vec3 hero;
    const char* where;
  } cases[] = {{{0, 6, 0}, "above"}, {{0, 1.5f, 0}, "a little above"}, {{3, -4, 0}, "below"}, {{-2, 0, 0}, "level"}};
  for (const Case& c : cases) {
    hero().transform().setPosition(c.hero);
    thug(1).transform().setPosition(Vec3(0, 0, 8));
    thug(1).transform().setEulerAngles(Vec3(0, 0, 0));
    move(1).setEnabled(true);
    float worstTilt = 0, worstTurn = 0;
    int steps = 0;
    const int hook = g.world.onStage(Stage::PhysicsStep, -1, [&](World&) {
      Transform& t = thug(1).transform();
      Vec3 toHero = hero().transform().position() - t.position();
      toHero.y = 0;
      worstTilt = std::max(worstTilt, glm::length(t.up() - math::kUp));
      worstTurn = std::max(worstTurn, glm::length(t.forward() - glm::normalize(toHero)));
      ++steps;
    });
    g.frames(5);
    g.world.removeStage(hook);
    ASSERT_GT(steps, 0) << c.where;
    EXPECT_LT(worstTilt, 1e-4f) << c.where;
    EXPECT_LT(worstTurn, 1e-4f) << c.where;
    EXPECT_TRUE(move(1).chasing()) << c.where;
  }
}

TEST_F(Enemy, FacingDropsTheTiltButKeepsTheRoll) {
  thug(1).transform().setEulerAngles(Vec3(25, 10, 7));
  // The hero is straight along x, which is a yaw of 90, and 3 units higher. Looking right at it
  // would pitch the thug by about 31 degrees, so a pitch of zero shows that the height is ignored.
  hero().transform().setPosition(thug(1).transform().position() + Vec3(5, 3, 0));
  move(1).lookAtfix();
  Vec3 e = thug(1).transform().eulerAngles();
  EXPECT_NEAR(e.x, 0, 1e-3f);
  EXPECT_NEAR(e.y, 90, 1e-3f);
  EXPECT_NEAR(e.z, 7, 1e-3f);
}

TEST_F(Enemy, AreaHitsPushAndHurtByTheirKind) {
  auto* clap = hero().getComponent<ThunderClap>();
  struct Case {
    const char* parent;
    // The clap passes this on unchanged, while the Kankar parent multiplies it by five: 2 and -3
    // become 10 and -15. Both add 5 upwards.
    Vec3 velo;
    Vec3 impulse;  // mass-scaled velocity change
    float damage;
  } cases[] = {
      {"ClapAttack(Clone)", {2, 0, -3}, {2, 5, -3}, 10},
      {"KankarBurst", {2, 0, -3}, {10, 5, -15}, 10},
      {"ClapAttack", {0, 0, 0}, {0, 5, 0}, 10},  // never moved: straight up
      {"Smoke", {2, 0, -3}, {0, 0, 0}, 0},
      {"", {2, 0, -3}, {0, 0, 0}, 0},  // no parent: no reaction
  };
  auto* rb = thug(1).getComponent<Rigidbody>();
  auto* health = thug(1).getComponent<HealthScript>();
  for (const Case& c : cases) {
    clap->velo = c.velo;
    // Refilled for each case, so that damage does not add up and the thug is never near death.
    health->health = 1000;
    rb->setVelocity(Vec3(0));
    move(1).onParticleHit(particleSource(c.parent));
    // The velocity started at zero, so multiplying it by the mass gives back the impulse whatever
    // the thug weighs.
    Vec3 dv = rb->velocity() * rb->mass();
    EXPECT_NEAR(glm::distance(dv, c.impulse), 0, 1e-3f) << c.parent;
    EXPECT_FLOAT_EQ(health->health, 1000 - c.damage) << c.parent;
  }
}

// A blow lands on a knocked-down thug while it still stands, up to the frame its body reaches
// the ground and is pinned there; its flinch then comes in that frame. Whichever frame, the thug
// ends on its feet and chasing again, never frozen for good on the down layer, out of the hero's
// reach (its arena could then never be won).
TEST_F(Enemy, AFlinchInAnyFrameOfAKnockDownEndsWithTheThugOnItsFeet) {
  EnemyAnimation& a = *thugModel(1).getComponent<EnemyAnimation>();
  constexpr int kKnockDownFrames = 2 * 60;  // the fall, the time down and the getting up
  bool pinned = false;
  for (int frame = 0; frame < kKnockDownFrames && !pinned; ++frame) {
    park(1);
    move(1).setEnabled(true);  // far off, chasing
    a.Play_IdleAnimation();
    g.frames(2);
    a.KnockDown();
    g.frames(frame);
    pinned = thug(1).layer() != content::kEnemyLayer;  // down: the hero's blows pass over it
    if (pinned) break;
    a.Hit();
    g.seconds(2.5f);
    EXPECT_TRUE(move(1).enabled()) << "flinched " << frame << " frames into the knock-down";
    EXPECT_EQ(thug(1).layer(), content::kEnemyLayer) << frame;
    EXPECT_EQ(thug(1).getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeRotation) << frame;
  }
  EXPECT_TRUE(pinned) << "the knock-down never pinned the thug down";
}

// Blows that land together (a clap's particles) can knock a thug down and kill it in one frame,
// with a reaction still to come as it dies: the body still goes, whichever reaction it was.
TEST_F(Enemy, AThugKilledWithAReactionStillToComeStillGoes) {
  struct Case {
    const char* reaction;
    void (EnemyAnimation::*react)();
  } cases[] = {{"knock-down", &EnemyAnimation::KnockDown}, {"flinch", &EnemyAnimation::Hit}};
  for (int i = 0; i < 2; ++i) {
    EnemyAnimation& a = *thugModel(i + 1).getComponent<EnemyAnimation>();
    // Through a local: GCC's bounds check misreads the array's index in a call through a
    // member pointer read from it.
    void (EnemyAnimation::*react)() = cases[i].react;
    (a.*react)();
    g.frames(1);
    (a.*react)();
    thug(i + 1).getComponent<HealthScript>()->ApplyDamage(200, false);
    g.seconds(4);
    EXPECT_EQ(g.world.findPath("Thug " + std::to_string(i + 1)), nullptr) << cases[i].reaction;
  }
}

TEST_F(Enemy, JumpLockFreezesTheHeightAndLetsGoAgain) {
  move(1).DisableJump();
  // Compared as a whole: the rotation lock has to survive both calls, and only the height lock
  // comes and goes.
  EXPECT_EQ(thug(1).getComponent<Rigidbody>()->constraints(),
            RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  move(1).ReEnableJump();
  EXPECT_EQ(thug(1).getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeRotation);
}

TEST_F(Enemy, ReactionOnlyBodiesFallAndFlyWithoutDamage) {
  GameObject& dummy = *g.world.instantiate("Enemy/Thug", Vec3(10, 0, 30));
  // Removes the usual reaction, which also deals damage, so that EnemyCollision alone answers the
  // hit.
  g.world.destroy(*dummy.getComponent<EnemyMovement>());
  auto& react = dummy.addComponent<EnemyCollision>();
  react.thrust = 2;
  g.frames(2);
  hero().getComponent<ThunderClap>()->velo = Vec3(1, 0, 1);
  auto* rb = dummy.getComponent<Rigidbody>();
  rb->setVelocity(Vec3(0));
  react.onParticleHit(particleSource("KankarDebris"));
  // The thrust of 2 scales the direction (1, 0, 1) to 2 along x and z, and is itself the upward
  // push.
  EXPECT_NEAR(glm::distance(rb->velocity() * rb->mass(), Vec3(2, 2, 2)), 0, 1e-3f);
  EXPECT_EQ(dummy.transform().find("ThugModel")->gameObject().getComponent<Animator>()->currentStateName(), "SweepFall");
  EXPECT_FLOAT_EQ(dummy.getComponent<HealthScript>()->health, 100);
}

TEST_F(Enemy, SeekerWalksToItsTargetAndStopsWithinTwo) {
  GameObject& seeker = g.world.createObject("Seeker");
  seeker.transform().setPosition(Vec3(20, 0, 0));
  auto& ai = seeker.addComponent<EnemyAI>();
  GameObject& goal = g.world.createObject("Goal");
  goal.transform().setPosition(Vec3(20, 0, 10));
  ai.target = &goal;
  // The first frame is left out of the measurement, which compares the positions before and after
  // the second.
  g.frames(1);
  float z0 = seeker.transform().position().z;
  g.frames(1);
  // Lerp(F, 2F, 2 dt) at 60 fps: about 1.07 units a frame.
  EXPECT_NEAR(seeker.transform().position().z - z0, 1.0f + 2.0f / 60.0f, 1e-3f);
  // More than enough frames to cover the 10 units, so a seeker that failed to stop would be well
  // past the goal. At about 1.03 units a step, eight steps leave about 1.7, inside the stopping
  // distance of 2 and above the lower bound of 0.5.
  g.frames(30);
  float d = glm::distance(seeker.transform().position(), goal.transform().position());
  EXPECT_LE(d, 2.0f);
  EXPECT_GT(d, 0.5f);
}

}  // namespace
}  // namespace vorn
