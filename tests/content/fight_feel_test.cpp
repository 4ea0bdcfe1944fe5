// How the fight plays in the street fight: a clap among a ring of thugs hurts every one and pins the
// fallen on the ground, not in the air; a dead thug stops fighting, drops its bar and no longer
// soaks up the hero's blows.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/hero/animation_control.h"
#include "game/shared/my_button.h"
#include "platform/physics/rigidbody.h"
#include "content/fight_scene.h"

namespace vorn {
namespace {

class Feel : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(2);
  }
  // Thug i stands `d` from the hero at `deg` degrees round him, facing him, its chase on.
  void ring(int i, float deg, float d) {
    float a = deg * math::kDeg2Rad;
    thug(i).transform().setPosition(hero().transform().position() + Vec3(std::sin(a), 0, std::cos(a)) * d);
    thug(i).getComponent<EnemyMovement>()->setEnabled(true);
  }
  HealthScript& health(int i) { return *thug(i).getComponent<HealthScript>(); }
};

TEST_F(Feel, AClapKnocksAThugRingDownAndTheFallenLieOnTheGround) {
  struct Case {
    const char* what;
    Vec3 velo;  // the hero's last horizontal velocity: the push direction
  } cases[] = {{"standing", Vec3(0, 0, 0)}, {"after walking ahead", Vec3(0, 0, 7)},
               {"after a jostle backwards", Vec3(0.002f, 0, -0.015f)}};
  int pinned = 0;  // thugs knocked down and held on the ground, over all cases
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(g.loadScene());
    g.frames(1);
    parkGang();
    ring(1, 0, 0.95f);
    ring(2, 120, 0.95f);
    ring(3, 240, 0.95f);
    g.frames(10);
    auto* clap = hero().getComponent<ThunderClap>();
    clap->velo = c.velo;
    buttons().Clap->getComponent<MyButton>()->buttonPressed = true;
    g.frames(1);
    ASSERT_EQ(clap->powerMeter, 70);
    // The effect bursts a second later; watch the gang until they are up again.
    float highestPinned[4] = {-1, -1, -1, -1};
    for (int f = 0; f < 60 * 3; ++f) {
      g.frames(1);
      for (int i = 1; i <= 3; ++i) {
        auto* rb = thug(i).getComponent<Rigidbody>();
        if (rb->constraints() == RigidbodyConstraints::FreezeAll)
          highestPinned[i] = std::max(highestPinned[i], std::abs(thug(i).transform().position().y));
      }
    }
    for (int i = 1; i <= 3; ++i) {
      EXPECT_LT(health(i).health, 100) << "thug " << i << " was not hit";
      EXPECT_GT(health(i).health, 2) << "thug " << i << " died of one clap";
      pinned += highestPinned[i] >= 0;
      EXPECT_LT(highestPinned[i], 0.1f) << "thug " << i << " was frozen in the air (health " << health(i).health << ")";
    }
  }
  // One knock-down blow in two knocks down; over nine thugs some must have gone down.
  EXPECT_GE(pinned, 2);
}

TEST_F(Feel, ADeadThugStopsFightingAndLetsTheBlowsThroughToTheLiving) {
  // Both in reach straight ahead, the dead one nearer.
  ring(1, 0, 0.9f);
  ring(2, 0, 1.3f);
  g.frames(2);
  for (int i = 1; i <= 2; ++i) thug(i).getComponent<EnemyMovement>()->setEnabled(false);
  thug(1).getComponent<EnemyMovement>()->setEnabled(true);
  health(1).ApplyDamage(200, false);
  g.frames(6);
  EXPECT_FALSE(thug(1).getComponent<EnemyMovement>()->enabled());
  EXPECT_EQ(thug(1).layer(), 0);
  // Its emptied bar goes with it; the living thug's stays up.
  EXPECT_FALSE(g.find("Thug 1/HealthBar/Bar/Fill").activeInHierarchy());
  EXPECT_FALSE(g.find("Thug 1/HealthBar/Bar/Back").activeInHierarchy());
  EXPECT_TRUE(g.find("Thug 2/HealthBar/Bar/Back").activeInHierarchy());
  float yaw = thug(1).transform().eulerAngles().y;
  hero().transform().setPosition(hero().transform().position() + Vec3(0.4f, 0, 0));
  g.frames(3);
  EXPECT_NEAR(thug(1).transform().eulerAngles().y, yaw, 1e-3f) << "the corpse turned after the hero";
  float before = health(1).health;
  hero().getComponent<AnimationControl>()->Punch1();
  g.frames(20);
  EXPECT_EQ(health(1).health, before);
  EXPECT_EQ(health(2).health, 70);
}

}  // namespace
}  // namespace vorn
