// The web shooter: where the web sticks, the joint it builds, the swing it keeps up each physics
// step, the line it draws, and how a release hands the hero back.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/health_script.h"
#include "game/traversal/swing_button_control.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/spring_joint.h"
#include "platform/render/line_renderer.h"
#include "content/street_scene.h"

namespace vorn {
namespace {

class Web : public testing::StreetScene {
 protected:
  SpringJoint* joint() { return hero().getComponent<SpringJoint>(); }
  ConstantForce* thrust() { return hero().getComponent<ConstantForce>(); }
  LineRenderer& line() { return *heroModel().getComponent<LineRenderer>(); }
  int spots() { return static_cast<int>(g.world.findAllWithTag("WebSpots").size()); }
  AudioSource& channel() { return *heroModel().getComponent<AudioSource>(); }
  std::string channelClip() { return channel().clip ? channel().clip->name() : ""; }
  // Up in the air beside the wall, then a press of the swing button.
  void swingAt(const Vec3& p) {
    hover(p);
    swing().buttonPressed = true;
    g.frames(1);
  }
  // Takes the building away, so only the fallback spot can hold the web.
  void clearStreet() {
    g.find("Building").setActive(false);
    g.frames(1);
  }
};

TEST_F(Web, APressOnTheGroundWaitsAndNeverBuildsAJoint) {
  // The button's own control would clear the flag on the ground; here the shooter alone decides.
  g.find("Canvas/In_GameControls").getComponent<SwingButtonControl>()->setEnabled(false);
  swing().buttonPressed = true;
  g.frames(10);
  EXPECT_EQ(joint(), nullptr);
  EXPECT_TRUE(field(gun(), "insta"));
  EXPECT_TRUE(walker().enabled());
  EXPECT_FALSE(heroAnim().getBool("IsSwinging"));
  // Still held once the hero is up: the waiting press starts the swing.
  hover(Vec3(0, 10, 0));
  EXPECT_NE(joint(), nullptr);
  EXPECT_FALSE(field(gun(), "insta"));
}

TEST_F(Web, TheAnchorIsRaisedAndTheJointSpansAThirdToAHalfOfTheWay) {
  struct Case {
    float height;        // of the shooter when it fires
    Vec3 wallPlace;      // where the building stands
    float anchorY;       // twice the height plus 30
    float maxD, minD;    // a third and a half of the hero's distance to the anchor
  } cases[] = {
      {10, {15, 25, 0}, 50, std::sqrt(25.0f + 1600.0f) / 3, std::sqrt(25.0f + 1600.0f) / 2},
      // 36 to the side and 48 up: 60 from the anchor.
      {18, {46, 25, 0}, 66, 20, 30},
  };
  for (const Case& c : cases) {
    SetUp();
    g.find("Building").transform().setPosition(c.wallPlace);
    swingAt(Vec3(0, c.height, 0));
    ASSERT_NE(joint(), nullptr) << c.height;
    Vec3 anchor = gun().GetGrapplePoint();
    EXPECT_NEAR(anchor.x, c.wallPlace.x - 10, 1e-3f);
    EXPECT_NEAR(anchor.y, c.anchorY, 1e-3f);
    EXPECT_FALSE(joint()->autoConfigureConnectedAnchor);
    EXPECT_EQ(joint()->connectedAnchor, anchor);
    EXPECT_EQ(joint()->anchor, Vec3(0));
    EXPECT_NEAR(joint()->maxDistance, c.maxD, 1e-3f);
    EXPECT_NEAR(joint()->minDistance, c.minD, 1e-3f);
    EXPECT_EQ(joint()->spring, 2);
    EXPECT_EQ(joint()->damper, 5);
    EXPECT_EQ(joint()->massScale, 1);
    EXPECT_EQ(spots(), 1);  // the marker at the raised anchor
    EXPECT_TRUE(heroAnim().getBool("IsSwinging"));
    EXPECT_FALSE(heroAnim().getBool("InAirAfterSwing"));
    int pose = heroAnim().getInteger("SwingRandom");
    EXPECT_TRUE(pose == 0 || pose == 1);
    EXPECT_EQ(line().positionCount(), 2);
    EXPECT_EQ(channelClip(), "Sounds/web_shot");
  }
}

TEST_F(Web, AStartKicksTheHeroUpAndAheadAndTheNextStepHandsItToThePhysics) {
  hover(Vec3(0, 10, 0));
  unfreeze();
  walker().setMomentum(Vec3(0, -8, 2));
  swing().buttonPressed = true;
  Vec3 before = body().velocity();
  gun().update();
  // The kicks are impulses, 15 up and 15 ahead (the model faces +Z), for the hero's mass.
  Vec3 kick = body().velocity() - before;
  EXPECT_NEAR(kick.x, 0, 1e-4f);
  EXPECT_NEAR(kick.y, 15 / body().mass(), 1e-3f);
  EXPECT_NEAR(kick.z, 15 / body().mass(), 1e-3f);
  EXPECT_EQ(walker().momentum(), Vec3(0)) << "the walker's momentum is dropped";
  EXPECT_TRUE(walker().enabled()) << "until the next physics step";
  g.frames(2);
  EXPECT_FALSE(walker().enabled());
  EXPECT_TRUE(body().useGravity());
}

TEST_F(Web, WithNothingBesideItTheFallbackSpotAlternatesSidesBelowThirty) {
  clearStreet();
  float sides[] = {25, -25, 25};
  for (float side : sides) {
    hover(Vec3(0, 10, 0));
    // (side, 7, 7) in the shooter's frame, which is the hero's model: its scale applies.
    Vec3 q = heroModel().transform().transformPoint(Vec3(side, 7, 7));
    swing().buttonPressed = true;
    g.frames(1);
    ASSERT_NE(joint(), nullptr);
    EXPECT_NEAR(math::distance(gun().GetGrapplePoint(), Vec3(q.x, 2 * q.y + 30, q.z)), 0, 1e-3f) << side;
    EXPECT_EQ(spots(), 2);  // the fallback marker and the raised one
    swing().buttonPressed = false;
    unfreeze();
    g.seconds(1.5f);  // down, and standing still again
    EXPECT_EQ(spots(), 0) << "a release clears the markers half a second later";
  }
}

TEST_F(Web, AboveThirtyWithNothingBesideItAPressIsUsedUpWithoutASwing) {
  clearStreet();
  hover(Vec3(0, 31, 0));
  walker().setMomentum(Vec3(0, -12, 3));
  swing().buttonPressed = true;
  g.frames(1);
  EXPECT_EQ(joint(), nullptr);
  EXPECT_EQ(spots(), 0);
  EXPECT_FALSE(heroAnim().getBool("IsSwinging"));
  EXPECT_EQ(channelClip(), "");  // no web sound
  EXPECT_FALSE(field(gun(), "insta"));
  EXPECT_EQ(walker().momentum(), Vec3(0)) << "the walker's momentum is zeroed all the same";
  // Held on, going lower does not try again: the press needs a release first.
  hover(Vec3(0, 12, 0));
  EXPECT_EQ(joint(), nullptr);
  swing().buttonPressed = false;
  g.frames(1);
  swing().buttonPressed = true;
  g.frames(1);
  EXPECT_NE(joint(), nullptr);
}

TEST_F(Web, HoldingOnStartsNoSecondSwing) {
  swingAt(Vec3(0, 10, 0));
  SpringJoint* first = joint();
  ASSERT_NE(first, nullptr);
  g.frames(30);
  EXPECT_EQ(hero().getComponents<SpringJoint>().size(), 1u);
  EXPECT_EQ(joint(), first);
  EXPECT_EQ(spots(), 1);
}

TEST_F(Web, ReleaseInTheAirLeavesTheHeroToThePhysicsUntilTheNextStepHandsItBack) {
  swingAt(Vec3(0, 10, 0));
  g.frames(3);
  swing().buttonPressed = false;
  g.frames(1);
  EXPECT_EQ(joint(), nullptr);
  EXPECT_EQ(thrust(), nullptr);
  EXPECT_EQ(line().positionCount(), 0);
  EXPECT_TRUE(heroAnim().getBool("InAirAfterSwing"));
  int fall = heroAnim().getInteger("InAirRandomSwing");
  EXPECT_TRUE(fall >= 0 && fall <= 2);
  EXPECT_FALSE(walker().enabled());
  EXPECT_TRUE(body().useGravity());
  // The wall run's referee switches the walker back on at the next physics step; the gravity
  // flag stays on (the walker then adds only what the physics lacks of its own fall).
  g.frames(2);
  EXPECT_TRUE(walker().enabled());
  EXPECT_TRUE(body().useGravity());
  // The next ground contact of the shooter's sphere clears the after-swing flag.
  unfreeze();
  g.seconds(1.5f);
  EXPECT_FALSE(heroAnim().getBool("InAirAfterSwing"));
}

TEST_F(Web, ReleaseOnTheGroundGivesTheWalkerBackAtOnce) {
  g.find("Canvas/In_GameControls").getComponent<SwingButtonControl>()->setEnabled(false);
  swingAt(Vec3(0, 10, 0));
  unfreeze();
  // Let the hero come down with the button held.
  hero().transform().setPosition(Vec3(0, 0.2f, 0));
  body().setVelocity(Vec3(0));
  g.frames(1);
  ASSERT_TRUE(gun().isGrounded);
  swing().buttonPressed = false;
  g.frames(1);
  EXPECT_TRUE(walker().enabled());
  EXPECT_FALSE(body().useGravity());
}

TEST_F(Web, EachPhysicsStepTakesOutSidewaysDriftAndSetsTheThrustOnlyInsideTheBands) {
  swingAt(Vec3(0, 10, 0));
  unfreeze();
  ASSERT_NE(thrust(), nullptr);
  ASSERT_NEAR(math::angle(heroModel().transform().rotation(), math::kIdentity), 0, 1e-3f) << "faces +Z";
  struct Case {
    float forward;  // speed along the shooter's forward, ends of the bands excluded
    bool sets;
  } cases[] = {{3, true}, {2, false}, {5, false}, {-2, false}, {-5, false}, {-3.5f, true}, {6, false}, {0, false}};
  const Vec3 marker(9, 9, 9);
  for (const Case& c : cases) {
    thrust()->force = marker;
    body().setVelocity(Vec3(4, 1, c.forward));  // the model faces +Z: x is sideways
    gun().fixedUpdate();
    EXPECT_NEAR(math::distance(body().velocity(), Vec3(0, 1, c.forward)), 0, 1e-4f) << c.forward;
    Vec3 expected = c.sets ? Vec3(0, 1, c.forward) * GrapplingGun::kThrustShare : marker;
    EXPECT_NEAR(math::distance(thrust()->force, expected), 0, 1e-4f) << c.forward;
  }
}

TEST_F(Web, TheWebShootsOutFromTheHandAndClosesInOnTheAnchor) {
  swingAt(Vec3(0, 10, 0));
  Vec3 anchor = gun().GetGrapplePoint();
  Vec3 tip = gun().gunTip->transform().position();
  float gap = math::distance(line().getPosition(1), anchor);
  // One frame closed a share (frame time x 8) of the way from the hand.
  EXPECT_NEAR(gap, math::distance(tip, anchor) * (1 - testing::kFrame * 8), 0.5f);
  for (int i = 0; i < 3; ++i) {
    g.frames(1);
    float next = math::distance(line().getPosition(1), anchor);
    EXPECT_NEAR(next, gap * (1 - testing::kFrame * 8), 0.05f * gap);
    gap = next;
  }
  EXPECT_NEAR(math::distance(line().getPosition(0), gun().gunTip->transform().position()), 0, 1e-4f);
  g.seconds(1);
  EXPECT_LT(math::distance(line().getPosition(1), anchor), 0.01f);
}

TEST_F(Web, TheGlideStartsASecondInAndAShorterSwingLeavesNoneBehind) {
  swingAt(Vec3(0, 10, 0));
  g.seconds(1.05f);
  EXPECT_EQ(channelClip(), "Sounds/glide");
  EXPECT_TRUE(channel().loop);
  EXPECT_TRUE(channel().isPlaying());
  swing().buttonPressed = false;
  g.frames(1);
  EXPECT_FALSE(channel().isPlaying());

  swingAt(Vec3(0, 10, 0));
  g.seconds(0.5f);
  swing().buttonPressed = false;
  g.seconds(1);
  EXPECT_FALSE(channel().isPlaying()) << "the glide a short swing asked for never starts";
}

TEST_F(Web, AFallenHeroShootsNoWeb) {
  hover(Vec3(0, 10, 0));
  hero().getComponent<HealthScript>()->ApplyDamage(1000, false);
  swing().buttonPressed = true;
  g.frames(2);
  EXPECT_EQ(joint(), nullptr);
}

TEST_F(Web, StoppingWithNoSwingIsSafe) {
  gun().StopGrapple();
  gun().StopGrapple();
  EXPECT_EQ(joint(), nullptr);
  EXPECT_FALSE(gun().IsGrappling());
  EXPECT_TRUE(walker().enabled());
  EXPECT_FALSE(heroAnim().getBool("IsSwinging"));
}

TEST_F(Web, TheClosestOfATagIsTheNearestAndTheFirstOnATie) {
  auto mark = [&](const char* name, Vec3 at) {
    GameObject& o = g.world.createObject(name);
    o.setTag("Enemy");
    o.transform().setPosition(at);
    return &o;
  };
  EXPECT_EQ(gun().FindClosestEnemy("Enemy"), nullptr);
  GameObject* far = mark("Far", Vec3(0, 0, 9));
  GameObject* near1 = mark("Near 1", Vec3(3, 0, 0));
  mark("Near 2", Vec3(-3, 0, 0));
  EXPECT_EQ(gun().FindClosestEnemy("Enemy"), near1);
  near1->setActive(false);
  EXPECT_NE(gun().FindClosestEnemy("Enemy"), far);
}

}  // namespace
}  // namespace vorn
