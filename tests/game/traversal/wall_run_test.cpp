// Wall running: sticking to a wall ahead, moving over it with the joystick, the swing it ends,
// and the hand back to the walker when the wall is gone.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/spring_joint.h"
#include "platform/ui/desktop_controls.h"
#include "content/street_scene.h"

namespace vorn {
namespace {

class WallRun : public testing::StreetScene {
 protected:
  // Beside the building, its face 0.65 from the hero's axis: within the wall ray's 0.75.
  static constexpr float kAtWall = kWallFace - 0.65f;

  void faceTheWall() {
    heroModel().transform().setLocalEulerAngles(Vec3(0, 90, 0));
    g.frames(2);  // a free step points the wall ray the way the hero now faces
  }
  // Up in the air, facing the wall, then at it, and the wall holds the hero.
  void onTheWall(float y = 5) {
    faceTheWall();
    hover(Vec3(0, y, 0));
    hero().transform().setPosition(Vec3(kAtWall, y, 0));
    unfreeze();
    g.frames(3);
  }
  GameObject& meshBody() { return *wallRun().meshBody; }
  Vec3 readVec(const char* name) {
    auto v = field(wallRun(), name);
    return Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  }
  void stick(Vec2 deflection) {
    g.world.service<DesktopControls>()->setScriptedJoystick(deflection);
    g.frames(1);
  }
  uint64_t steps() { return g.world.service<Physics>()->stepCount(); }
};

TEST_F(WallRun, AWallAheadHoldsTheHeroTiltedWithGravityOffAndTheWalkerAndWebOff) {
  onTheWall();
  EXPECT_TRUE(heroAnim().getBool("IsWallRide"));
  EXPECT_FALSE(walker().enabled());
  EXPECT_FALSE(gun().enabled());
  EXPECT_FALSE(body().useGravity());
  EXPECT_NEAR(math::angle(meshBody().transform().localRotation(), math::euler(-90, 0, 0)), 0, 1e-3f);
  // The tilted body's down points along the model's forward: still at the wall.
  EXPECT_NEAR(math::distance(readVec("raydir"), Vec3(1, 0, 0)), 0, 1e-4f);
  // The stick centred: no motion at all, the hero stays put.
  Vec3 at = hero().transform().position();
  g.seconds(1);
  EXPECT_EQ(body().velocity(), Vec3(0));
  EXPECT_NEAR(math::distance(hero().transform().position(), at), 0, 1e-3f);
  EXPECT_EQ(heroAnim().getFloat("WallX"), 0);
  EXPECT_EQ(heroAnim().getFloat("WallY"), 0);
}

TEST_F(WallRun, TheStickRunsTheHeroAlongTheWallClosingASixthOfTheGapEachStep) {
  onTheWall();
  stick(Vec2(1, 0));
  const float x = field(wallRun(), "_xMov");
  ASSERT_GT(x, 0.9f);
  EXPECT_EQ(heroAnim().getFloat("WallX"), x);
  // The model faces +X, so its right is -Z: the target is along the wall.
  const Vec3 target(0, 0, -wallRun().WallRunSpeed * x);
  float gap = math::distance(body().velocity(), target);
  int checked = 0;
  for (int f = 0; f < 12; ++f) {
    uint64_t before = steps();
    g.frames(1);
    if (steps() != before + 1) continue;
    float next = math::distance(body().velocity(), target);
    EXPECT_NEAR(next / gap, 1 - 0.02f * WallRunCtrl::kCatchUp, 1e-3f);
    gap = next;
    ++checked;
  }
  EXPECT_GE(checked, 8);
  EXPECT_TRUE(heroAnim().getBool("IsWallRide"));
  stick(Vec2(0, 0));
}

TEST_F(WallRun, HittingAWallEndsTheSwingAndTheSwingButtonIsDeadUntilTheWallIsLeft) {
  faceTheWall();
  hover(Vec3(0, 10, 0));
  swing().buttonPressed = true;
  g.frames(1);
  ASSERT_NE(hero().getComponent<SpringJoint>(), nullptr);
  hero().transform().setPosition(Vec3(kAtWall, 10, 0));
  g.frames(2);
  EXPECT_EQ(hero().getComponent<SpringJoint>(), nullptr);
  EXPECT_FALSE(heroAnim().getBool("IsSwinging"));
  EXPECT_TRUE(heroAnim().getBool("IsWallRide"));
  EXPECT_FALSE(gun().enabled());
  EXPECT_FALSE(walker().enabled());
  // A new press on the wall starts nothing.
  swing().buttonPressed = false;
  g.frames(1);
  swing().buttonPressed = true;
  g.frames(3);
  EXPECT_EQ(hero().getComponent<SpringJoint>(), nullptr);
}

TEST_F(WallRun, LeavingTheWallHandsBackAndTheFirstFreeRayComesFromTheTiltedBody) {
  onTheWall();
  hero().transform().setPosition(Vec3(0, 5, 0));
  uint64_t before = steps();
  while (steps() == before) g.frames(1);
  EXPECT_FALSE(heroAnim().getBool("IsWallRide"));
  EXPECT_TRUE(walker().enabled());
  EXPECT_TRUE(gun().enabled());
  EXPECT_FALSE(body().useGravity()) << "the walker falls by its own gravity";
  EXPECT_NEAR(math::angle(meshBody().transform().localRotation(), math::kIdentity), 0, 1e-3f);
  // Taken before the tilt was undone: the tilted body's forward, which pointed up.
  EXPECT_NEAR(math::distance(readVec("raydir"), Vec3(0, 1, 0)), 0, 1e-4f);
  before = steps();
  while (steps() == before) g.frames(1);
  EXPECT_NEAR(math::distance(readVec("raydir"), Vec3(1, 0, 0)), 0, 1e-4f);
}

TEST_F(WallRun, TakingOffBesideAWallStillRunsOnItWithTheWalkerOff) {
  // Straight from standing to the wall: the shooter last saw the ground under the hero.
  faceTheWall();
  ASSERT_TRUE(gun().isGrounded);
  hover(Vec3(kAtWall, 5, 0));
  unfreeze();
  g.seconds(0.5f);
  EXPECT_TRUE(heroAnim().getBool("IsWallRide"));
  EXPECT_FALSE(walker().enabled());
  EXPECT_NEAR(hero().transform().position().y, 5, 1e-3f) << "held on the wall, not sliding down it";
}

TEST_F(WallRun, AJumpUpAWallTheHeroIsPressedAgainstRunsOnIt) {
  // Walking into the wall, leaning on it, then a jump: the wall it leans on is no ground.
  hero().transform().setPosition(Vec3(kWallFace - 1.5f, 0, 0));
  stick(Vec2(1, 0));
  g.seconds(0.6f);
  ASSERT_NEAR(hero().transform().position().x, kWallFace - 0.55f, 0.06f) << "pressed against it";
  MyButton& jump = *g.find("Canvas/In_GameControls/Jump").getComponent<MyButton>();
  jump.buttonPressed = true;
  g.frames(6);
  jump.buttonPressed = false;
  g.seconds(0.5f);
  EXPECT_TRUE(heroAnim().getBool("IsWallRide"));
  EXPECT_FALSE(walker().enabled());
  float y = hero().transform().position().y;
  EXPECT_GT(y, 0.5f);
  g.seconds(0.5f);
  EXPECT_NEAR(hero().transform().position().y, y, 0.05f) << "held on the wall, not sliding down";
  stick(Vec2(0, 0));
}

TEST_F(WallRun, WallsOutOfReachOrOnOtherLayersAreIgnored) {
  struct Case {
    const char* what;
    float axisToWall;
    int layer;
  } cases[] = {{"out of reach", 0.8f, 9}, {"on the ground's layer", 0.65f, 0}, {"in reach", 0.7f, 9}};
  for (const Case& c : cases) {
    SetUp();
    g.find("Building").setLayer(c.layer);
    faceTheWall();
    hover(Vec3(kWallFace - c.axisToWall, 5, 0));
    g.frames(2);
    EXPECT_EQ(heroAnim().getBool("IsWallRide"), c.layer == 9 && c.axisToWall < 0.75f) << c.what;
  }
}

}  // namespace
}  // namespace vorn
