// Health, bars, hit reactions and death, for enemies and for the hero.
#include <gtest/gtest.h>

#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/shared/fight_button.h"
#include "game/shared/my_button.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "content/fight_scene.h"

namespace vorn {
namespace {

class Health : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(2);
  }
  HealthScript& enemy() { return *thug(1).getComponent<HealthScript>(); }
  HealthScript& heroHealth() { return *hero().getComponent<HealthScript>(); }
  // Bars read from 0 to 1. This one belongs to the thug and is found below it, while the hero's is
  // a screen element found by tag.
  float enemyBar() { return thug(1).transform().find("HealthBar/Bar")->gameObject().getComponent<Slider>()->value(); }
  float heroBar() { return g.world.findWithTag("HealthUI")->getComponent<Slider>()->value(); }
};

TEST_F(Health, EnemyGoesDownInThirtiesAndDiesAtTheFourthBlow) {
  // Health starts at 100 and the bar shows health / 100, so 40 gives 0.4. The last blow takes
  // health to -20 while the bar stops at 0. At 10 the enemy still lives.
  struct Step {
    float health;
    float bar;
    bool died;
  } steps[] = {{70, 0.7f, false}, {40, 0.4f, false}, {10, 0.1f, false}, {-20, 0, true}};
  for (const Step& s : steps) {
    enemy().ApplyDamage(30, false);
    EXPECT_FLOAT_EQ(enemy().health, s.health);
    EXPECT_NEAR(enemyBar(), s.bar, 1e-5f);
    EXPECT_EQ(enemy().characterDied, s.died);
  }
  EXPECT_TRUE(thugAnim(1).getBool("Death"));
  EXPECT_EQ(thug(1).getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeAll);
}

TEST_F(Health, DeathThresholdIsTwo) {
  // Death comes at 2 or less, not at zero: 32 - 30 = 2 dies, while 32.01 - 30 = 2.01 lives.
  struct Case {
    float start;
    bool dies;
  } cases[] = {{32, true}, {32.01f, false}, {31, true}, {100, false}};
  for (const Case& c : cases) {
    enemy().health = c.start;
    // The flag outlasts a case, so without this reset a case that should survive would read the
    // death of the one before.
    enemy().characterDied = false;
    enemy().ApplyDamage(30, false);
    EXPECT_EQ(enemy().characterDied, c.dies) << c.start;
  }
}

TEST_F(Health, EnemyReactionsAreDrawnAtTheirRates) {
  // Far above the death threshold, and the blows deal 0, so thousands of them draw reactions
  // without ever killing.
  enemy().health = 1e9f;
  Animator& a = thugAnim(1);
  // With 3000 draws the rates scatter by about 0.009, so the tolerance of 0.03 is over three
  // standard deviations wide.
  constexpr int kDraws = 3000;
  struct Case {
    bool knockDown;
    const char* fires;
    const char* never;
    double rate;
  } cases[] = {{false, "Hit", "KnockDown", 1.0 / 3}, {true, "KnockDown", "Hit", 0.5}};
  for (const Case& c : cases) {
    int fired = 0;
    for (int i = 0; i < kDraws; ++i) {
      enemy().ApplyDamage(0, c.knockDown);
      fired += a.getBool(c.fires);
      EXPECT_FALSE(a.getBool(c.never));
      // No frame runs between blows, so nothing else clears the trigger. Left set, it would be
      // counted again on each later pass and push the rate towards 1.
      a.resetTrigger(c.fires);
    }
    EXPECT_NEAR(double(fired) / kDraws, c.rate, 0.03) << c.fires;
  }
}

TEST_F(Health, HeroFlinchesHit2ThreeTimesInFourWhateverTheFlag) {
  heroHealth().health = 1e9f;
  constexpr int kDraws = 2000;
  for (bool knockDown : {false, true}) {
    int hit2 = 0, hit1 = 0;
    for (int i = 0; i < kDraws; ++i) {
      heroHealth().ApplyDamage(0, knockDown);
      // Read straight after the blow with no frame between, so the reaction must be played at once
      // and not wait for a transition.
      const std::string& s = heroAnim().currentStateName();
      hit2 += s == "Hit2";
      hit1 += s == "Hit1";
    }
    // Each blow must land in one of the two states; a third reaction would make the sum fall
    // short.
    EXPECT_EQ(hit1 + hit2, kDraws);
    EXPECT_NEAR(double(hit2) / kDraws, 0.75, 0.03);
  }
}

TEST_F(Health, HeroBarShowsHealthOver250EveryFrame) {
  heroHealth().health = 200;  // raised by someone else: shows after the frame
  g.frames(1);
  EXPECT_NEAR(heroBar(), 0.8f, 1e-5f);
  // 200 - 50 = 150, and 150 / 250 = 0.6. No frame runs before the check, so ApplyDamage must
  // update the bar itself.
  heroHealth().ApplyDamage(50, false);
  EXPECT_NEAR(heroBar(), 0.6f, 1e-5f);
}

TEST_F(Health, DeadHeroLeavesItsLayerFrozenAndDiesAgainWhenHit) {
  heroHealth().health = 10;
  // 10 - 8 leaves 2, which is just enough to die.
  heroHealth().ApplyDamage(8, false);
  EXPECT_TRUE(heroHealth().characterDied);
  EXPECT_EQ(hero().layer(), g.world.layers().byName("Default"));
  EXPECT_EQ(hero().getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(heroAnim().currentStateName(), "Death");
  // Health is still 2 here, which would show as 0.008, so death empties the bar outright.
  EXPECT_EQ(heroBar(), 0.0f);
  // Moves the clip on from its start, so that a replay shows as a smaller normalizedTime.
  g.frames(20);
  float into = heroAnim().normalizedTime();
  EXPECT_GT(into, 0.0f);
  // A dead hero still takes damage: 2 - 5 = -3.
  heroHealth().ApplyDamage(5, false);
  EXPECT_FLOAT_EQ(heroHealth().health, -3);
  EXPECT_EQ(heroAnim().currentStateName(), "Death");
  EXPECT_LT(heroAnim().normalizedTime(), into);  // played again from its start
}

TEST_F(Health, AFallenHeroStaysDownWhateverIsPressedAndTheDeadDialogComes) {
  heroHealth().health = 10;
  heroHealth().ApplyDamage(8, false);
  g.frames(10);
  Input& in = *g.world.service<Input>();
  GameObject& dialog = *buttons().Deaddialog;  // the controls' holder hides with them
  // A player mashing every control as the hero goes down.
  buttons().Punch->getComponent<FightButton>()->buttonPressed = true;
  g.frames(1);
  EXPECT_EQ(heroAnim().currentStateName(), "Death");
  buttons().Kick->getComponent<FightButton>()->buttonPressed = true;
  buttons().Clap->getComponent<MyButton>()->buttonPressed = true;
  in.injectKey("R", true);
  g.frames(1);
  in.injectKey("R", false);
  EXPECT_EQ(heroAnim().currentStateName(), "Death");
  // The clap was pressed too, and the meter is still at 100, so it cost nothing.
  EXPECT_EQ(hero().getComponent<ThunderClap>()->powerMeter, 100);
  g.seconds(2.5f);
  EXPECT_TRUE(dialog.activeInHierarchy());
  // The dialog stops game time, so anything that waits on scaled time stands still from here.
  EXPECT_EQ(g.world.timeScale(), 0);
}

TEST_F(Health, EnemyBarFacesTheCameraWhicheverWayTheEnemyTurns) {
  thug(1).transform().setPosition(Vec3(2, 0, 6));
  for (float yaw : {0.0f, 90.0f, 180.0f, 250.0f}) {
    thug(1).transform().setEulerAngles(Vec3(0, yaw, 0));
    g.frames(1);
    Vec3 camForward = g.world.findWithTag("MainCamera")->transform().forward();
    Vec3 barForward = thug(1).transform().find("HealthBar")->forward();
    // Both directions have length 1, so a dot product of 1 means the bar is parallel to the
    // camera's view, not aimed at its position. The tolerance allows under one degree.
    EXPECT_NEAR(glm::dot(camForward, barForward), 1.0f, 1e-4f) << yaw;
  }
}

}  // namespace
}  // namespace vorn
