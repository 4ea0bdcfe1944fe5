#include "platform/physics/particle_system.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace vorn::testing {
namespace {

class HitLog : public Component {
  VORN_COMPONENT(HitLog)

 public:
  std::vector<std::string> systems;
  void onParticleHit(GameObject& system) override { systems.push_back(system.name()); }
};

class ParticleSystemTest : public PhysicsTest {
 protected:
  // A one-shot burst of `count` particles along +Z at 10 m/s from the origin.
  ParticleSystem& burst(int count) {
    GameObject& o = object("ClapEffect", {0, 1, 0});
    auto& ps = o.addComponent<ParticleSystem>();
    ps.main.duration = 1;
    ps.main.loop = false;
    ps.main.startLifetimeMin = ps.main.startLifetimeMax = 2;
    ps.main.startSpeedMin = ps.main.startSpeedMax = 10;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, count, 1, 0.01f}};
    ps.shape.angle = 10;
    ps.shape.radius = 0.1f;
    ps.play();
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstsRatesAndLifetime) {
  ParticleSystem& ps = burst(30);
  frames(1);
  EXPECT_EQ(ps.particleCount(), 30);
  ps.emission.rateOverTime = 50;  // one cycle of 1 s emits 50 more
  frames(49);
  EXPECT_NEAR(ps.particleCount(), 30 + 49, 1);
  EXPECT_FALSE(ps.isPlaying());  // not looping: done after its duration
  frames(60);
  EXPECT_LT(ps.particleCount(), 80);  // the burst has run out of life
  frames(60);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEachCycle) {
  ParticleSystem& ps = burst(5);
  ps.main.loop = true;
  ps.main.startLifetimeMin = ps.main.startLifetimeMax = 10;
  frames(50 * 3 + 1);  // bursts at 0, 1, 2 and 3 s
  EXPECT_EQ(ps.particleCount(), 20);
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheConeWithGravitySizeAndColour) {
  ParticleSystem& ps = burst(50);
  ps.main.gravityModifier = 1;
  ps.sizeOverLifetime = {true, 1, 0};
  ps.colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 1, 1, 0)};
  ps.shape.angle = 0;
  frames(50);  // 1 s of a 2 s life
  for (const Particle& p : ps.particles()) {
    ASSERT_TRUE(p.alive);
    EXPECT_NEAR(p.position.z, 10, 1e-3f);  // straight ahead at 10 m/s
    EXPECT_NEAR(p.position.y, 1 - 4.9f, 0.3f);
    EXPECT_NEAR(p.size, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
  }
}

TEST_F(ParticleSystemTest, ParticlesHitACapsuleAndReportTheSystemOnce) {
  ParticleSystem& ps = burst(40);
  ps.shape.angle = 0;  // a tight stream: all arrive in the same frame
  ps.collision.enabled = true;
  ps.collision.collidesWith = layerBit(11);
  auto& enemy = capsule("Enemy", {0, 1, 5}, 0.5f, 2);
  enemy.gameObject().setLayer(11);
  auto& body = enemy.gameObject().addComponent<Rigidbody>();
  body.setIsKinematic(true);
  auto& log = enemy.gameObject().addComponent<HitLog>();
  auto& other = box("Bystander", {0, 1, 3}, {0.2f, 0.2f, 0.2f});  // on layer 0: passed through
  auto& otherLog = other.gameObject().addComponent<HitLog>();
  frames(40);
  // Every particle struck in the same frame: one report per frame for the object.
  ASSERT_EQ(log.systems.size(), 1u);
  EXPECT_EQ(log.systems[0], "ClapEffect");
  EXPECT_TRUE(otherLog.systems.empty());
  EXPECT_EQ(ps.particleCount(), 0);  // lifetime loss 1: they die at the hit
}

TEST_F(ParticleSystemTest, HitsReachTheRigidBodysObjectAndBounce) {
  ParticleSystem& ps = burst(10);
  ps.collision.enabled = true;
  ps.collision.lifetimeLoss = 0;
  ps.collision.bounce = 1;
  GameObject& root = object("EnemyRoot", {0, 0, 0});
  root.addComponent<Rigidbody>().setIsKinematic(true);
  auto& rootLog = root.addComponent<HitLog>();
  GameObject& part = world.createObject("Shield", &root.transform());
  part.transform().setPosition({0, 1, 4});
  part.addComponent<BoxCollider>().setSize({4, 4, 0.2f});
  auto& partLog = part.addComponent<HitLog>();
  frames(30);
  EXPECT_EQ(partLog.systems.size(), 1u);
  EXPECT_EQ(rootLog.systems.size(), 1u);
  for (const Particle& p : ps.particles()) {
    EXPECT_TRUE(p.alive);
    EXPECT_LT(p.velocity.z, 0) << "bounced back";
    EXPECT_LT(p.position.z, 4);
  }
}

TEST_F(ParticleSystemTest, PlaysOnEnableAndAdvancesOnlyWhileActive) {
  GameObject& o = object("Fx", {0, 0, 0});
  o.setActive(false);
  auto& ps = o.addComponent<ParticleSystem>();
  ps.emission.rateOverTime = 50;
  frames(10);
  EXPECT_EQ(ps.particleCount(), 0);
  o.setActive(true);
  EXPECT_TRUE(ps.isPlaying());
  frames(10);
  EXPECT_NEAR(ps.particleCount(), 10, 1);
  ps.stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
}  // namespace vorn::testing
