// The clap and its power meter, with the plus button's refill offer.
#include <gtest/gtest.h>

#include "game/combat/thunder_clap.h"
#include "game/shared/my_button.h"
#include "platform/ads/ads.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "content/fight_scene.h"

namespace vorn {
namespace {

class Clap : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    setInterstitial(false);
    g.frames(2);
  }
  ThunderClap& clap() { return *hero().getComponent<ThunderClap>(); }
  MyButton& button() { return *buttons().Clap->getComponent<MyButton>(); }
  GameObject& plus() { return *buttons().PlusAdder; }
  Slider& bar() { return *buttons().PowerBar->getComponent<Slider>(); }
  void setInterstitial(bool ready) { Ads::get(g.world).house()->setFill(AdKind::Interstitial, ready); }
  // A finger down on the clap button for two frames, then lifted; then the clap's second passes.
  void clapOnce() {
    button().buttonPressed = true;
    g.frames(2);
    button().buttonPressed = false;
    g.seconds(1.1f);
  }
};

TEST_F(Clap, EachClapCostsThirtyAndBelowThirtyNoneFires) {
  const float after[] = {70, 40, 10, 10};
  for (float left : after) {
    clapOnce();
    EXPECT_FLOAT_EQ(clap().powerMeter, left);
    EXPECT_NEAR(bar().value(), std::min(left, 100.0f) / 100, 1e-5f);
  }
  EXPECT_TRUE(clap().powerbool);  // the third spend raised the offer; no interstitial yet
  EXPECT_FALSE(plus().activeSelf());
}

TEST_F(Clap, ExactlyThirtyIsEnoughAndLeavesZero) {
  clap().powerMeter = 30;
  clapOnce();
  EXPECT_FLOAT_EQ(clap().powerMeter, 0);
}

TEST_F(Clap, TheClapHoldsTheHeroThenReleasesTheEffectAlongTheLastDirection) {
  // Held in place, so the push direction stays the one the hero last moved in.
  hero().getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
  clap().velo = Vec3(3, 0, 4);
  auto* walker = hero().getComponent<WalkerController>();
  auto* ui = buttons().Clap->getComponent<Button>();
  button().buttonPressed = true;
  g.frames(1);
  EXPECT_FALSE(button().buttonPressed);  // holding on does not repeat the clap
  EXPECT_EQ(walker->movementSpeed(), 0.0f);
  EXPECT_FALSE(ui->interactable);
  EXPECT_EQ(heroAnim().currentStateName(), "Thunderclap");
  g.seconds(0.9f);
  EXPECT_EQ(g.world.find("ClapAttack"), nullptr);
  g.seconds(0.15f);
  GameObject* effect = g.world.find("ClapAttack");
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(glm::distance(effect->transform().position(), hero().transform().position()), 0.0f, 0.3f);
  EXPECT_NEAR(glm::dot(effect->transform().forward(), Vec3(0.6f, 0, 0.8f)), 1.0f, 1e-3f);
  EXPECT_EQ(walker->movementSpeed(), 7.0f);
  EXPECT_TRUE(ui->interactable);
  g.seconds(1.7f);
  EXPECT_EQ(g.world.find("ClapAttack"), nullptr);
}

TEST_F(Clap, APressDuringTheClapsSecondStartsNoSecondClap) {
  auto* walker = hero().getComponent<WalkerController>();
  button().buttonPressed = true;
  g.frames(2);
  button().buttonPressed = false;
  g.seconds(0.5f);
  // Pressed and held in the middle of the clap: nothing is spent, the hero stays held.
  button().buttonPressed = true;
  g.frames(2);
  EXPECT_FLOAT_EQ(clap().powerMeter, 70);
  g.seconds(0.6f);
  EXPECT_FLOAT_EQ(clap().powerMeter, 70);
  EXPECT_EQ(walker->movementSpeed(), 7.0f);  // the one clap's end lets the hero walk
  EXPECT_FALSE(button().buttonPressed);      // and the press made during it is gone
  // A new press after the clap is a clap again.
  clapOnce();
  EXPECT_FLOAT_EQ(clap().powerMeter, 40);
}

TEST_F(Clap, SidewaysVelocityLeavesThePushDirectionAlone) {
  auto* rb = hero().getComponent<Rigidbody>();
  struct Case {
    Vec3 v;
    Vec3 velo;
  } cases[] = {{{1, 0, 2}, {1, 0, 2}}, {{5, 0, 0}, {1, 0, 2}}, {{0, 3, -1}, {0, 0, -1}}, {{-2, 0, 0}, {0, 0, -1}}};
  for (const Case& c : cases) {
    rb->setVelocity(c.v);
    clap().update();
    EXPECT_EQ(clap().velo, c.velo);
  }
}

TEST_F(Clap, APressInTheAirWaitsForTheLandingWhileHeld) {
  hero().transform().setPosition(Vec3(0, 6, 0));
  g.frames(3);
  button().buttonPressed = true;
  g.frames(5);
  EXPECT_FLOAT_EQ(clap().powerMeter, 100);
  g.seconds(1.5f);  // lands, still holding
  EXPECT_FLOAT_EQ(clap().powerMeter, 70);

  g.seconds(1.2f);
  hero().transform().setPosition(Vec3(0, 6, 0));
  g.frames(3);
  button().buttonPressed = true;
  g.frames(5);
  button().buttonPressed = false;  // lifted before landing
  g.seconds(1.5f);
  EXPECT_FLOAT_EQ(clap().powerMeter, 70);
}

TEST_F(Clap, RefillShowsAnInterstitialAddsAHundredAndHidesThePlus) {
  clap().powerMeter = 40;
  clapOnce();
  EXPECT_TRUE(clap().powerbool);
  bar().maxValue = 2;  // let the bar show a meter above 100
  setInterstitial(true);
  g.frames(1);
  EXPECT_TRUE(plus().activeSelf());
  EXPECT_FALSE(clap().powerbool);
  Log::clear();
  buttons().addPower2();
  EXPECT_FLOAT_EQ(clap().powerMeter, 110);
  EXPECT_NEAR(bar().value(), 1.1f, 1e-5f);
  EXPECT_FALSE(plus().activeSelf());
  EXPECT_EQ(Ads::get(g.world).interstitialsShown(), 1);
  Ads::get(g.world).pressClose();
  g.frames(1);
  ASSERT_FALSE(Log::lines().empty());
  EXPECT_EQ(Log::lines().back(), "Interstitial closed from: House Ads -> + BUTTON ");
}

TEST_F(Clap, AnOfferPressedBeforeAnyAdReappearsOnceOneIsReady) {
  clap().powerMeter = 40;
  clapOnce();
  ASSERT_TRUE(clap().powerbool);
  buttons().addPower2();  // nothing ready: no ad, but the points come at once
  EXPECT_FLOAT_EQ(clap().powerMeter, 110);
  EXPECT_EQ(Ads::get(g.world).interstitialsShown(), 0);
  g.frames(2);
  EXPECT_FALSE(plus().activeSelf());
  setInterstitial(true);
  g.frames(1);
  EXPECT_TRUE(plus().activeSelf());  // the pending offer, whatever the meter
}

}  // namespace
}  // namespace vorn
