// The three rigid-body walkers on the engine's named axes: the camera-relative walker with its
// four-ray ground check and class-wide animator, the sliding mover and the tank.
#include <gtest/gtest.h>

#include "content/game_world.h"
#include "game/hero/player.h"
#include "game/hero/player_controller.h"
#include "game/hero/pmovement.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace vorn {
namespace {

// Drives three movement components with injected keys in a world with real physics and checks
// where the bodies end up. The fixture supplies a floor, a tagged main camera whose yaw steers the
// PlayerController, and an animator controller shared by the boxes. Key axes rise and fall over
// time, so distances are compared with loose bounds, and tests wait after a release before they
// measure again. Pmovement and Player use their own axes and ignore the camera.
class Walkers : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& ground = g.world.createObject("Ground");
    // The scaled box is 1 m thick, so its top lies at y = 0; its edges are at 30 m on either side,
    // which the ground check test relies on.
    ground.transform().setPosition(Vec3(0, -0.5f, 0));
    ground.transform().setLocalScale(Vec3(60, 1, 60));
    ground.addComponent<BoxCollider>();
    GameObject& cam = g.world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    camera = &cam.transform();
    controller = std::make_shared<AnimatorController>("Walker");
    controller->addBool("IsWalking");
    controller->addState("Idle");
  }
  Input& input() { return *g.world.service<Input>(); }
  void press(const char* key, bool down) { input().injectKey(key, down); }

  // A 1 m box with its pivot at its centre, resting on the ground at `p` (x, z).
  GameObject& box(const char* name, Vec2 p) {
    GameObject& obj = g.world.createObject(name);
    obj.transform().setPosition(Vec3(p.x, 0.5f, p.y));
    auto& rb = obj.addComponent<Rigidbody>();
    rb.setMass(10);
    // Keeps physics from tipping the box over while it is pushed around.
    rb.setConstraints(RigidbodyConstraints::FreezeRotation);
    obj.addComponent<BoxCollider>();
    // The controller is shared, but each Animator holds its own IsWalking value.
    obj.addComponent<Animator>().controller = controller;
    return obj;
  }
  PlayerController& walker(const char* name, Vec2 p) {
    auto& pc = box(name, p).addComponent<PlayerController>();
    pc.walkSpeed = 4;
    pc.jumpForce = 5;
    return pc;
  }
  static float vy(const Component& c) { return c.gameObject().getComponent<Rigidbody>()->velocity().y; }
  static bool walking(const Component& c) { return c.gameObject().getComponent<Animator>()->getBool("IsWalking"); }

  testing::GameWorld g{false};
  Transform* camera = nullptr;
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(Walkers, PlayerControllerWalksAlongTheCameraHeadingAndTurnsThatWay) {
  struct Case {
    float cameraYaw;
    const char* key;
    // The expected heading is the camera's, reversed for S: a yaw of 90 turns forward from +Z to
    // +X.
    Vec3 way;
  } cases[] = {{0, "W", {0, 0, 1}}, {90, "W", {1, 0, 0}}, {180, "W", {0, 0, -1}}, {0, "S", {0, 0, -1}}};
  for (const Case& c : cases) {
    camera->setRotation(math::euler(0, c.cameraYaw, 0));
    PlayerController& pc = walker("Walker", {0, 0});
    // Lets the new body settle before its start position is taken.
    g.frames(5);
    const Vec3 start = pc.transform().position();
    press(c.key, true);
    g.seconds(1.5f);
    press(c.key, false);
    Vec3 moved = pc.transform().position() - start;
    // Only the way along the floor counts, so height is dropped before the direction is compared.
    moved.y = 0;
    EXPECT_GT(glm::dot(math::normalizeSafe(moved), c.way), 0.99f) << c.key << " with the camera at " << c.cameraYaw;
    // Full speed for 1.5 s would be 6 m; half of that leaves room for the axis to climb.
    EXPECT_GT(glm::length(moved), 3.0f) << "about 4 m/s once the axis is up";
    EXPECT_GT(glm::dot(pc.transform().forward(), c.way), 0.9f) << "turned towards its steps";
    // Each case gets a fresh walker at the origin, and the frames after this let the key's axis
    // fall back so it does not push the next one.
    g.world.destroy(pc.gameObject());
    g.frames(30);
  }
}

TEST_F(Walkers, PlayerControllerSidewaysKeepsTurningAndWalksEvenWithNoSpeed) {
  PlayerController& pc = walker("Walker", {0, 0});
  // Without speed the position must hold, which separates the turning and the walking flag from
  // real movement.
  pc.walkSpeed = 0;
  g.frames(5);
  const Vec3 start = pc.transform().position();
  press("D", true);
  g.frames(2);
  EXPECT_TRUE(walking(pc)) << "the raw axis, not the speed";
  // Two seconds at 75 degrees each make about 150: well over the 100 checked, and below 180, where
  // the signed angle would turn negative.
  g.seconds(2);
  // The extra turn by the axis (75 degrees a second) goes on with nothing to walk towards.
  EXPECT_GT(math::deltaAngle(0, pc.transform().eulerAngles().y), 100);
  EXPECT_LT(glm::distance(pc.transform().position(), start), 0.01f);
  press("D", false);
  g.seconds(1);
  EXPECT_FALSE(walking(pc));
}

TEST_F(Walkers, PlayerControllerGroundCheckUsesFourRaysFromThePivot) {
  PlayerController& pc = walker("Walker", {0, 0});
  g.frames(20);
  EXPECT_TRUE(pc.CheckGrounded()) << "resting on the floor";
  // The box is 1 m wide and the floor ends at x = 30. At 29.9 it spans 29.4 to 30.4 and part of it
  // still has floor below; at 30.6 it starts at 30.1 and has none. Hovering 5 cm up is already too
  // far, so the rays reach little beyond the half metre from pivot to base.
  struct Case {
    const char* what;
    Vec3 position;
    bool grounded;
  } cases[] = {
      {"hovering 5 cm up", {0, 0.55f, 0}, false},
      {"three corners over a gap, one on the floor", {29.9f, 0.5f, 0}, true},
      {"every corner past the floor's edge", {30.6f, 0.5f, 0}, false},
  };
  for (const Case& c : cases) {
    // Kinematic, so the body stays where the case puts it.
    pc.gameObject().getComponent<Rigidbody>()->setIsKinematic(true);
    pc.transform().setPosition(c.position);
    EXPECT_EQ(pc.CheckGrounded(), c.grounded) << c.what;
  }
}

TEST_F(Walkers, PlayerControllerJumpsOncePerPressAndOnlyFromTheGround) {
  PlayerController& pc = walker("Walker", {0, 0});
  g.frames(20);
  press("Space", true);
  g.frames(2);
  EXPECT_NEAR(vy(pc), 5, 0.5f) << "a full jump (less a step or two of gravity): the jump axis is at 1 at once";
  // A jump at 5 m/s is back on the floor after about a second, so two seconds are ample.
  g.seconds(2);  // landed again, the key still held
  EXPECT_NEAR(vy(pc), 0, 0.05f) << "held, it does not jump again";
  press("Space", false);
  g.frames(2);
  press("Space", true);
  g.frames(2);
  EXPECT_GT(vy(pc), 4) << "a new press on the ground jumps";
  press("Space", false);
  // By the next check gravity has taken over 2 m/s off the jump's 5, so a speed near 5 could only
  // come from a second jump.
  g.frames(10);
  press("Space", true);  // in the air
  g.frames(2);
  EXPECT_LT(vy(pc), 4.5f) << "no jump in the air";
  press("Space", false);
}

TEST_F(Walkers, PlayerControllerAnimatorIsTheLastStartedOnesForTheWholeClass) {
  PlayerController& first = walker("First", {-3, 0});
  // The first walker must start before the second exists, since the shared animator belongs to
  // whichever started last.
  g.frames(1);
  PlayerController& second = walker("Second", {3, 0});
  g.frames(2);
  Animator* secondAnim = second.gameObject().getComponent<Animator>();
  // anim is a static member, so one pointer serves all instances; the first walker now writes to
  // the second one's animator.
  EXPECT_EQ(PlayerController::anim.get(), secondAnim);
  press("W", true);
  g.frames(10);
  EXPECT_TRUE(walking(second));
  EXPECT_FALSE(walking(first)) << "nobody drives the first one's animator";
  EXPECT_GT(first.transform().position().z, 0.1f) << "yet both walk";
  press("W", false);
}

TEST_F(Walkers, PmovementSlidesInItsOwnAxesAndJumpsEvenInTheAir) {
  GameObject& obj = box("Slider", {0, 0});
  obj.transform().setRotation(math::euler(0, 90, 0));  // its forward is world +X
  auto& pm = obj.addComponent<Pmovement>();
  g.frames(20);
  press("W", true);
  // One second at 5 m/s, with 3 m as the bound because the axis has to climb first.
  g.seconds(1);
  press("W", false);
  EXPECT_GT(obj.transform().position().x, 3.0f) << "5 m/s along its own forward";
  EXPECT_NEAR(obj.transform().position().z, 0, 0.05f);
  // An impulse of 35 on a body of 10 kg: 3.5 m/s up, every press, with no ground check.
  for (int press_ = 0; press_ < 2; ++press_) {
    press("Space", true);
    g.frames(1);
    press("Space", false);
    EXPECT_GT(vy(pm), 2.5f) << "press " << press_;
    // Five frames are too few to land again, so the second press happens in the air.
    g.frames(5);
  }
  // The pivot rests at 0.5, so this asks for a rise of more than half a metre.
  EXPECT_GT(obj.transform().position().y, 1.0f);
}

TEST_F(Walkers, PlayerDrivesLikeATank) {
  GameObject& obj = g.world.createObject("Tank");
  auto& tank = obj.addComponent<Player>();
  tank.moveSpeed = 2;
  tank.rotationSpeed = 90;
  g.frames(1);
  press("W", true);
  // Two seconds at 2 m/s give about 4 m, less what the climbing axis costs.
  g.seconds(2);
  press("W", false);
  // The axis needs time to fall to zero, or the tank would still be rolling when its position is
  // taken as the reference.
  g.seconds(1);
  const float forward = obj.transform().position().z;
  EXPECT_GT(forward, 2.5f);
  EXPECT_NEAR(obj.transform().position().x, 0, 1e-4f);
  press("D", true);
  g.seconds(1);
  press("D", false);
  g.seconds(1);
  const float yaw = obj.transform().eulerAngles().y;
  // One second at 90 degrees a second; the window of 30 either way allows for the axis climbing
  // and running out.
  EXPECT_GT(yaw, 60);
  EXPECT_LT(yaw, 120);
  EXPECT_NEAR(obj.transform().position().z, forward, 1e-4f) << "turning in place";
}

}  // namespace
}  // namespace vorn
