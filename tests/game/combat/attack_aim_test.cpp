// The hero's blows turn him towards the nearest living enemy in reach.
#include <gtest/gtest.h>

#include "game/combat/health_script.h"
#include "game/hero/animation_control.h"
#include "content/fight_scene.h"

namespace vorn {
namespace {

class Aim : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(2);
  }
  float facing() { return heroModel().transform().eulerAngles().y; }
  void punch() {
    hero().getComponent<AnimationControl>()->Punch1();
    g.frames(12);
  }
};

TEST_F(Aim, BlowsTurnTowardsTheNearestLivingEnemyInReach) {
  float start = facing();
  thug(1).transform().setPosition(hero().transform().position() + Vec3(2, 0, 0));  // to the right
  thug(2).transform().setPosition(hero().transform().position() + Vec3(-1.5f, 0, 0));  // nearer, but dead
  thug(2).getComponent<HealthScript>()->characterDied = true;
  g.frames(2);
  EXPECT_NEAR(facing(), start, 1e-3f);  // no blow, no turn
  punch();
  EXPECT_NEAR(math::deltaAngle(facing(), 90), 0, 1.0f);
  thug(1).transform().setPosition(hero().transform().position() + Vec3(0, 0, -6));  // out of reach
  punch();
  EXPECT_NEAR(math::deltaAngle(facing(), 90), 0, 1.0f);
}

}  // namespace
}  // namespace vorn
