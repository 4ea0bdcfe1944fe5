// The wall climber: it clings only to a wall that is near and in front, C toggles climbing, it
// climbs without gravity and lets go when the wall is no longer there.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/game_world.h"
#include "game/traversal/climb_script.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace vorn {
namespace {

constexpr int kWallLayer = 9;
constexpr float kRadius = 0.4f;

class Climber : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& ground = g.world.createObject("Ground");
    ground.transform().setPosition(Vec3(0, -0.5f, 0));
    ground.transform().setLocalScale(Vec3(40, 1, 40));
    ground.addComponent<BoxCollider>();
    // A wall whose near face is the plane z = 5, 10 m high and 6 m wide.
    GameObject& wall = g.world.createObject("Wall");
    wall.setLayer(kWallLayer);
    wall.transform().setPosition(Vec3(0, 5, 5.5f));
    wall.transform().setLocalScale(Vec3(6, 10, 1));
    wall.addComponent<BoxCollider>();

    GameObject& obj = g.world.createObject("Climber");
    body = &obj.addComponent<Rigidbody>();
    body->setMass(70);
    body->setConstraints(RigidbodyConstraints::FreezeRotation);
    auto& capsule = obj.addComponent<CapsuleCollider>();
    capsule.setRadius(kRadius);
    capsule.setHeight(2);
    climb = &obj.addComponent<ClimbScript>();
    climb->wallMask = layerBit(kWallLayer);
    place(Vec3(0, 1, 3.8f));  // 1.2 from the wall, facing it
    g.frames(20);             // settled on the ground
  }
  Transform& tr() { return climb->transform(); }
  void place(Vec3 p, float yaw = 0) { tr().setPositionAndRotation(p, math::euler(0, yaw, 0)); }
  Input& input() { return *g.world.service<Input>(); }
  void tap(const char* key) {
    input().injectKey(key, true);
    g.frames(1);
    input().injectKey(key, false);
    g.frames(1);
  }
  void hold(const char* key, int frames) {
    input().injectKey(key, true);
    g.frames(frames);
    input().injectKey(key, false);
  }

  testing::GameWorld g{false};
  Rigidbody* body = nullptr;
  ClimbScript* climb = nullptr;
};

TEST_F(Climber, ClimbingStartsOnlyWithAWallNearAndInFront) {
  struct Case {
    const char* what;
    Vec3 position;
    float yaw;
    bool climbs;
  } cases[] = {
      {"1.2 from the wall, facing it", {0, 1, 3.8f}, 0, true},
      {"within 3 but past the ray's reach (radius + 1)", {0, 1, 3.2f}, 0, false},
      {"no wall within 3", {0, 1, 1.5f}, 0, false},
      {"close but facing away", {0, 1, 3.8f}, 180, false},
      {"close but facing along it", {0, 1, 3.8f}, 90, false},
  };
  for (const Case& c : cases) {
    place(c.position, c.yaw);
    g.frames(3);
    tap("C");
    EXPECT_EQ(climb->isClimbing(), c.climbs) << c.what;
    EXPECT_EQ(body->useGravity(), !c.climbs) << c.what;
    if (climb->isClimbing()) tap("C");  // back to walking for the next case
    EXPECT_FALSE(climb->isClimbing()) << c.what;
  }
}

TEST_F(Climber, ClingsWithoutGravityAndClimbsUpTheWall) {
  tap("C");
  ASSERT_TRUE(climb->isClimbing());
  // With no axis held it slides to (radius - 0.1) out from the wall and faces it.
  // (The wall's push-back holds it a little short of that point.)
  g.seconds(1);
  EXPECT_NEAR(tr().position().z, 5 - (kRadius - 0.1f), 0.1f);
  EXPECT_GT(tr().position().z, 5 - kRadius) << "hugging the wall, closer than its radius";
  const auto& log = Log::lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "(0, 0, 0)"), log.end()) << "each climb step logs its move";
  EXPECT_NEAR(tr().forward().z, 1, 1e-3f);
  const float before = tr().position().y;
  hold("W", 60);
  EXPECT_GT(tr().position().y, before + 1.5f);  // up, against gravity that is off
  EXPECT_FALSE(body->useGravity());
  g.seconds(0.5f);  // the axis eases back to 0
  const float held = tr().position().y;
  g.seconds(1);
  EXPECT_NEAR(tr().position().y, held, 0.01f) << "no gravity while clinging";
  hold("D", 30);
  EXPECT_GT(tr().position().x, 0.5f);  // sideways along the wall
}

TEST_F(Climber, LetsGoWhenTurnedAwayOrPastTheTopAndFallsAgain) {
  tap("C");
  ASSERT_TRUE(climb->isClimbing());
  g.frames(10);
  tr().setRotation(math::euler(0, 180, 0));
  g.frames(2);
  EXPECT_FALSE(climb->isClimbing());
  EXPECT_TRUE(body->useGravity());

  place(Vec3(0, 1, 3.8f));
  g.frames(2);
  tap("C");
  ASSERT_TRUE(climb->isClimbing());
  hold("W", 300);  // up and over the top edge: the forward ray finds no wall there
  EXPECT_FALSE(climb->isClimbing());
  EXPECT_TRUE(body->useGravity());
  g.seconds(3);
  EXPECT_LT(tr().position().y, 2.0f) << "it fell back down";
}

TEST_F(Climber, EveryPressOfCCountsOnceWhateverTheFrameRate) {
  // 120 frames a second: some frames run no physics step, yet a press there still counts.
  for (int press = 0; press < 6; ++press) {
    input().injectKey("C", true);
    g.frames(1, 1.0f / 120.0f);
    input().injectKey("C", false);
    g.frames(3, 1.0f / 120.0f);
    EXPECT_EQ(climb->isClimbing(), press % 2 == 0) << "press " << press;
  }
  // 25 frames a second: two physics steps in the frame of the press still toggle only once.
  input().injectKey("C", true);
  g.frames(1, 1.0f / 25.0f);
  input().injectKey("C", false);
  g.frames(1, 1.0f / 25.0f);
  EXPECT_TRUE(climb->isClimbing());
}

}  // namespace
}  // namespace vorn
