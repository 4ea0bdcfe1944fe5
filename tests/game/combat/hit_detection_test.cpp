// Attack points: one blow per activation on the first body in reach; the light flinch point.
#include <gtest/gtest.h>

#include "game/combat/attack_universal.h"
#include "game/combat/health_script.h"
#include "game/combat/universal_attack.h"
#include "content/prefabs/effects.h"
#include "content/fight_scene.h"
#include "content/prefabs/templates.h"

namespace vorn {
namespace {

class Hits : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    GameObject& obj = g.world.createObject("TestPoint");
    // The point is set up fully and then switched off, so it looks for nobody until strike() turns
    // it on.
    obj.transform().setPosition(kPoint);
    point = &obj.addComponent<AttackUniversal>();
    point->collisionLayer = layerBit(content::kEnemyLayer);
    point->is_Player = true;
    point->hit_FX = content::kHitFxTemplate;
    obj.setActive(false);
    g.frames(2);
  }
  // Puts thug `i` with its pivot at `p`, facing `yaw`.
  void stand(int i, Vec3 p, float yaw = 0) {
    // The pivot is at the feet: tests pass kPoint with y lowered by 1, which stands the thug at
    // height 0 with the point at body height.
    thug(i).transform().setPositionAndRotation(p, math::euler(0, yaw, 0));
  }
  float health(int i) { return thug(i).getComponent<HealthScript>()->health; }
  void strike() {
    point->gameObject().setActive(true);
    g.frames(1);
  }

  const Vec3 kPoint{0, 1, 20};
  AttackUniversal* point = nullptr;
};

TEST_F(Hits, OnlyTheFirstBodyFoundIsHitAndThePointGoesOff) {
  // Both thugs are 0.3 from the point, one on each side, so distance does not favour either. Only
  // the first one found loses 30.
  stand(1, kPoint + Vec3(0.3f, -1, 0));
  stand(2, kPoint + Vec3(-0.3f, -1, 0));
  strike();
  EXPECT_FLOAT_EQ(health(1), 70);
  EXPECT_FLOAT_EQ(health(2), 100);
  EXPECT_FALSE(point->gameObject().activeSelf());
  g.frames(3);
  EXPECT_FLOAT_EQ(health(1), 70);  // one activation, one blow
}

TEST_F(Hits, NothingInReachKeepsThePointLookingEveryFrame) {
  // Nobody is near yet, so the activation is not used up. The thug placed later is hit without a
  // second strike().
  strike();
  g.frames(5);
  EXPECT_TRUE(point->gameObject().activeSelf());
  stand(1, kPoint + Vec3(0, -1, 0.5f));
  g.frames(2);
  EXPECT_FLOAT_EQ(health(1), 70);
  EXPECT_FALSE(point->gameObject().activeSelf());
}

TEST_F(Hits, HitEffectSitsAboveTheTargetOffsetByItsFacing) {
  // The sideways offset is 0.3 times the x part of the target's facing: yaw 90 faces +x and gives
  // 0.3, yaw 270 gives -0.3, and yaw 0 gives none.
  struct Case {
    float yaw;
    float offset;
  } cases[] = {{0, 0}, {90, 0.3f}, {270, -0.3f}};
  for (const Case& c : cases) {
    Vec3 p = kPoint + Vec3(0, -1, 0.4f);
    stand(1, p, c.yaw);
    g.frames(1);
    strike();
    GameObject* fx = g.world.find(content::kHitFxTemplate);
    ASSERT_NE(fx, nullptr);
    Vec3 at = fx->transform().position();
    EXPECT_NEAR(at.x, p.x + c.offset, 1e-4f) << c.yaw;
    EXPECT_NEAR(at.y, p.y + 1.5f, 1e-4f);
    EXPECT_NEAR(at.z, p.z, 1e-4f);
    EXPECT_EQ(fx->transform().rotation(), math::kIdentity);
    // The effect is looked up by name, so one left from this case could be found in the next and
    // checked against the wrong facing.
    g.world.destroy(*fx);
    g.frames(1);
  }
}

TEST_F(Hits, TaggedPointsKnockDownAndUntaggedOnesOnlyFlinch) {
  stand(1, kPoint + Vec3(0, -1, 0.4f));
  thug(1).getComponent<HealthScript>()->health = 1e9f;
  Animator& a = thugAnim(1);
  struct Case {
    const char* tag;
    const char* fires;
    const char* never;
  } cases[] = {{"LeftArm", "KnockDown", "Hit"}, {"LeftLeg", "KnockDown", "Hit"}, {"Untagged", "Hit", "KnockDown"}};
  for (const Case& c : cases) {
    point->gameObject().setTag(c.tag);
    int fired = 0;
    for (int i = 0; i < 60; ++i) {
      // A hit switches the point off, so each pass turns it on again. DetectCollision is called
      // directly and no frame runs, which leaves the trigger readable until it is reset.
      point->gameObject().setActive(true);
      point->DetectCollision();
      fired += a.getBool(c.fires);
      EXPECT_FALSE(a.getBool(c.never)) << c.tag;
      a.resetTrigger(c.fires);
    }
    // A reaction is drawn by chance, one time in two for a knock-down and one in three for a
    // flinch. Sixty blows should give about 30 or 20, so more than 5 leaves a wide margin.
    EXPECT_GT(fired, 5) << c.tag;
  }
}

// Finding a body is enough to switch the point off; the flags only decide what the blow does.
TEST_F(Hits, PointWithNeitherFlagSwitchesOffAndDealsNothing) {
  point->is_Player = false;
  stand(1, kPoint + Vec3(0, -1, 0.4f));
  strike();
  EXPECT_FLOAT_EQ(health(1), 100);
  EXPECT_FALSE(point->gameObject().activeSelf());
  EXPECT_EQ(g.world.find(content::kHitFxTemplate), nullptr);
}

TEST_F(Hits, EnemyPointsHurtTheHeroWithoutEffectOrKnockDown) {
  point->is_Player = false;
  point->is_Enemy = true;
  point->damage = 10;
  point->collisionLayer = layerBit(content::kPlayerLayer);
  hero().transform().setPosition(kPoint + Vec3(0, -1, 0.3f));
  g.frames(2);
  strike();
  // The hero starts at 250, and this point's own damage of 10 replaces the 30 used elsewhere.
  EXPECT_FLOAT_EQ(hero().getComponent<HealthScript>()->health, 240);
  EXPECT_EQ(g.world.find(content::kHitFxTemplate), nullptr);
}

TEST_F(Hits, LightPointFlinchesOncePerEnabling) {
  GameObject& obj = g.world.createObject("LightPoint");
  obj.transform().setPosition(kPoint);
  auto& light = obj.addComponent<universalattack>();
  light.layerMask = layerBit(content::kEnemyLayer);
  stand(1, kPoint + Vec3(0, -1, 0.2f));
  // The log is the only count of flinches, so earlier lines must go first. Five frames in reach
  // may then add just one.
  Log::clear();
  g.frames(5);
  ASSERT_EQ(Log::lines().size(), 1u);
  std::string played = thugAnim(1).currentStateName();
  EXPECT_TRUE(played == "Hit2" || played == "Enemy_Hit1") << played;
  // The log and the animator differ for the second reaction: the state is Enemy_Hit1 but the line
  // says Hit1.
  EXPECT_EQ(Log::lines()[0], played == "Hit2" ? "Hit2" : "Hit1");
  EXPECT_FALSE(light.is_player);
  EXPECT_FLOAT_EQ(health(1), 100);
  // Switching the component off and on arms it again, so the total goes from one line to two.
  light.setEnabled(false);
  light.setEnabled(true);
  g.frames(2);
  EXPECT_EQ(Log::lines().size(), 2u);
}

}  // namespace
}  // namespace vorn
