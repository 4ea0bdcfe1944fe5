// The camera helpers: the rig target's three positions from the hero's traversal flags, the
// smooth follow camera, and the facing diagnostic.
#include <gtest/gtest.h>

#include "game/hero/camera_follow.h"
#include "game/hero/camera_traget_fix.h"
#include "game/hero/get_camera_facing.h"
#include "platform/animation/animator.h"
#include "platform/core/field_json.h"
#include "platform/math/format.h"
#include "platform/movement/third_person_camera_controller.h"
#include "content/assets/controllers.h"
#include "content/game_world.h"

namespace vorn {
namespace {

// Checks three camera components, each in its own way. The fixture calls start and update of
// CameraTragetFIX by hand, with the hero's animator flags as input and the target's local position
// as output. The follow camera and the facing log run through world frames instead. For the
// target, isCamera carries the state between frames: true means a move away is still available,
// and the ground restores it.
class CameraTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& hero = g.world.createObject("Hero");
    anim = &hero.addComponent<Animator>();
    anim->controller = content::heroController();
    GameObject& rig = g.world.createObject("Rig", &hero.transform());
    GameObject& target = g.world.createObject("Target", &rig.transform());
    target.transform().setLocalPosition(CameraTragetFIX::kGroundPosition);
    fix = &target.addComponent<CameraTragetFIX>();
    fix->anim = anim;
    // Called by hand once anim is set, and the later updates are called by hand too.
    fix->start();
  }
  // One frame of the component with the hero's flags as given.
  void frame(bool swinging, bool afterSwing, bool wall, bool grounded) {
    // All four flags are written each time, so nothing from an earlier frame or case stays set.
    anim->setBool("IsSwinging", swinging);
    anim->setBool("InAirAfterSwing", afterSwing);
    anim->setBool("IsWallRide", wall);
    anim->setBool("IsGrounded", grounded);
    fix->update();
  }
  Vec3 at() const { return fix->transform().localPosition(); }

  testing::GameWorld g{false};
  Animator* anim = nullptr;
  CameraTragetFIX* fix = nullptr;
};

TEST_F(CameraTarget, OneMoveAwayPerSpellInTheAirWhicheverComesFirst) {
  struct Frame {
    bool swinging, afterSwing, wall, grounded;
    Vec3 at;
    bool isCamera;
  };
  // In the first case the swing moves the target and clears isCamera, so the wall run after it
  // changes nothing; only the grounded frame brings back the ground position and the next move.
  const Vec3 swing = CameraTragetFIX::kSwingPosition, wall = CameraTragetFIX::kWallRunPosition,
             ground = CameraTragetFIX::kGroundPosition;
  struct Case {
    const char* what;
    std::vector<Frame> frames;
  } cases[] = {
      {"a swing, then a wall run, then the ground",
       {{false, false, false, false, ground, true},
        {true, false, false, false, swing, false},
        {false, false, true, false, swing, false},
        {false, false, false, false, swing, false},
        {false, false, false, true, ground, true}}},
      {"a wall run, then a swing",
       {{false, false, true, false, wall, false}, {true, false, false, false, wall, false}}},
      {"let go of the web: still the swing position",
       {{false, true, false, false, swing, false}, {false, true, false, false, swing, false}}},
      {"swinging and grounded in one frame: back at once",
       {{true, false, false, true, ground, true}}},
      {"on a wall that counts as ground: the wall wins",
       {{false, false, true, true, wall, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one component and some end in the air, so position and isCamera are both put
    // back by hand.
    fix->transform().setLocalPosition(ground);
    fix->isCamera = true;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      frame(f.swinging, f.afterSwing, f.wall, f.grounded);
      EXPECT_EQ(at(), f.at) << "frame " << i;
      EXPECT_EQ(fix->isCamera, f.isCamera) << "frame " << i;
      // These two mirror the flags even when the move is refused: in the third frame of the first
      // case WallRun is true while the target stays at the swing position.
      EXPECT_EQ(fix->Swing, f.swinging);
      EXPECT_EQ(fix->WallRun, f.wall);
    }
  }
}

TEST_F(CameraTarget, OnTheGroundAnyOtherPlacementIsUndoneInTheNextFrame) {
  // Moved from outside, with isCamera untouched: the ground position must be restored even though
  // no swing or wall run came before.
  fix->transform().setLocalPosition(Vec3(4, 5, 6));
  frame(false, false, false, true);
  EXPECT_EQ(at(), CameraTragetFIX::kGroundPosition);
  // In the air with nothing going on it stays wherever it was put.
  fix->transform().setLocalPosition(Vec3(4, 5, 6));
  frame(false, false, false, false);
  EXPECT_EQ(at(), Vec3(4, 5, 6));
}

TEST(CameraFollow, GlidesToTheTargetPlusItsOffsetInAboutItsSmoothingTimeLookingAtIt) {
  testing::GameWorld g(false);
  GameObject& target = g.world.createObject("Target");
  target.transform().setPosition(Vec3(10, 1, 0));
  GameObject& cam = g.world.createObject("Camera");
  auto& follow = cam.addComponent<CameraFollow>();
  follow.target = &target;
  follow.offset = Vec3(0, 4, -6);
  // The target's (10, 1, 0) plus the offset (0, 4, -6).
  const Vec3 goal(10, 5, -6);
  const float start = math::distance(cam.transform().position(), goal);
  // After one smoothing time some distance must remain, so the camera neither jumps to the goal
  // nor hangs back; the bounds are wide because the glide is not linear.
  g.seconds(follow.smoothSpeed);
  float part = math::distance(cam.transform().position(), goal) / start;
  EXPECT_GT(part, 0.1f);
  EXPECT_LT(part, 0.6f);
  // The speed is read by its field name; its x part is checked because the goal lies off along X.
  EXPECT_NE(readField(follow, "velocity")->at(0).get<float>(), 0) << "the smoothing's speed is kept";
  g.seconds(1);
  EXPECT_LT(math::distance(cam.transform().position(), goal), 0.01f);
  // The camera aims at the target itself, not at its own goal; from the goal that is the direction
  // of (0, -4, 6).
  Vec3 look = math::normalizeSafe(target.transform().position() - cam.transform().position());
  EXPECT_GT(glm::dot(cam.transform().forward(), look), 0.9999f);
  // A level right vector means the view has no roll.
  EXPECT_NEAR(cam.transform().right().y, 0, 1e-4f) << "world up stays up";
}

TEST(CameraFacing, LogsWhereTheThirdPersonCameraFacesEveryFrame) {
  testing::GameWorld g(false);
  GameObject& holder = g.world.createObject("Holder");
  holder.addComponent<GetCameraFacing>();
  GameObject& rig = g.world.createObject("Rig", &holder.transform());
  // The yaw is on the rig, so the logged direction has to come from the camera controller below
  // the holder.
  rig.transform().setLocalEulerAngles(Vec3(0, 90, 0));
  auto& cam = rig.addComponent<ThirdPersonCameraController>();
  g.frames(1);
  // Clears what the first frame logged, so two frames must leave exactly two lines.
  Log::clear();
  g.frames(2);
  Vec3 f = cam.facingDirection();
  ASSERT_EQ(Log::lines().size(), 2u);
  // Built with the same formatter from the same vector, so the text can be compared exactly.
  EXPECT_EQ(Log::lines()[0], "Camera facing: " + fmt::vector3(f.x, f.y, f.z));
  EXPECT_NEAR(glm::dot(f, Vec3(1, 0, 0)), 1, 1e-5f) << "the rig turned a quarter right faces +X";
}

}  // namespace
}  // namespace vorn
