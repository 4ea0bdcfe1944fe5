// The third-person rig's camera probe: walls between the character and the camera pull it in
// at once, it eases back out once clear, a flickering probe does not shake it, and game code
// keeps seeing (and moving) the camera position it set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/movement/fakes.h"
#include "platform/movement/module.h"
#include "platform/movement/third_person_camera_controller.h"

namespace vorn {
namespace {

using test::HeroScene;

// Writes the camera's local position in update, as the game's camera helpers do, and records
// what it saw there first.
class CameraMover : public Component {
  VORN_COMPONENT(CameraMover)
 public:
  bool moves = false;
  Vec3 place{0, 0, 0};
  Vec3 seen{0, 0, 0};
  void update() override {
    seen = transform().localPosition();
    if (moves) transform().setLocalPosition(place);
  }
};

constexpr Vec3 kOwn{0, 1.5f, -8};  // the camera's own place below the pivot

class CameraProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    movement::install(s.world);
    cam = &s.world.createObject("Camera", &s.camera->transform());
    cam->transform().setLocalPosition(kOwn);
    mover = &cam->addComponent<CameraMover>();
    s.camera->addComponent<test::FakeCameraInput>();
    rig = &s.camera->addComponent<ThirdPersonCameraController>();
    rig->turnCameraTowardMovementDirection = false;
    rig->collisionRadius = 0.3f;
    s.run(0.1f);
  }
  // A wall across the view behind the hero, its face towards him at z = -face.
  GameObject& wall(float face, Vec3 size = {20, 20, 1}, float x = 0) {
    GameObject& w = s.world.createObject("Wall");
    w.transform().setPosition({x, size.y * 0.5f, -face - size.z * 0.5f});
    w.addComponent<BoxCollider>().setSize(size);
    return w;
  }
  Vec3 camAt() const { return cam->transform().position(); }
  Vec3 wantedAt() const { return s.camera->transform().transformPoint(kOwn); }
  Vec3 pivot() const { return s.camera->transform().position(); }
  void frame() { s.world.step(1.0f / 60.0f); }

  HeroScene s;
  GameObject* cam = nullptr;
  CameraMover* mover = nullptr;
  ThirdPersonCameraController* rig = nullptr;
};

TEST_F(CameraProbe, AWallBetweenHeroAndCameraPullsItInBeforeTheWall) {
  EXPECT_NEAR(math::distance(camAt(), wantedAt()), 0, 1e-4f);  // nothing in the way
  struct Case {
    const char* what;
    float face;
    Vec3 size;
    float x;
  } cases[] = {
      {"a wall across the view", 3.5f, {20, 20, 1}, 0},
      {"close behind the hero", 1.2f, {20, 20, 1}, 0},
      {"a corner post grazing the line of sight", 3.0f, {1, 20, 1}, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& w = wall(c.face, c.size, c.x);
    frame();  // pulled in within the very frame the wall is there
    Vec3 p = camAt();
    // Clear of the wall by about the probe's radius: more than the near plane reaches.
    const Collider& col = *w.getComponent<BoxCollider>();
    EXPECT_GT(math::distance(p, col.closestPoint(p)), rig->collisionRadius * 0.85f);
    EXPECT_LT(rig->cameraDistance(), rig->wantedDistance() - 1.0f);
    // Still on the line from the hero's pivot to where it wants to be, so the framing holds.
    Vec3 dir = math::normalizeSafe(wantedAt() - pivot());
    EXPECT_NEAR(math::length(glm::cross(p - pivot(), dir)), 0, 1e-3f);
    // Game code sees the camera where it put it, not where the probe placed it.
    frame();
    EXPECT_NEAR(math::distance(mover->seen, kOwn), 0, 1e-5f);
    s.world.destroy(w);
    s.run(2);
    EXPECT_NEAR(math::distance(camAt(), wantedAt()), 0, 1e-3f);  // back out once clear
  }
}

TEST_F(CameraProbe, ItEasesBackOutSmoothlyAndAFlickeringProbeDoesNotShakeIt) {
  GameObject& w = wall(3.0f);
  frame();
  const float in = rig->cameraDistance();
  // A wall that is there one frame and not the next (a probe grazing an edge): the camera
  // stays where the wall put it.
  float lo = in, hi = in;
  for (int i = 0; i < 60; ++i) {
    w.setActive(i % 2 == 1);
    frame();
    lo = std::min(lo, rig->cameraDistance());
    hi = std::max(hi, rig->cameraDistance());
  }
  EXPECT_NEAR(hi - lo, 0, 1e-3f);
  // Gone for good: it holds a moment, then eases out without a jump.
  w.setActive(false);
  float last = rig->cameraDistance();
  float biggestStep = 0;
  int heldFrames = 0;
  for (int i = 0; i < 120; ++i) {
    frame();
    float d = rig->cameraDistance();
    EXPECT_GE(d, last - 1e-5f);
    if (d == last) ++heldFrames;
    biggestStep = std::max(biggestStep, d - last);
    last = d;
  }
  EXPECT_GE(heldFrames, static_cast<int>(rig->boom.holdTime * 60) - 2);
  EXPECT_LT(biggestStep, 0.5f);
  EXPECT_NEAR(last, rig->wantedDistance(), 1e-3f);
}

TEST_F(CameraProbe, FollowsWhereGameCodePutsTheCameraAndTheShoulderOffset) {
  // A camera helper moving the camera closer each frame, as while swinging.
  mover->moves = true;
  mover->place = {0, 2, -5.7f};
  rig->shoulderOffset = {1, 0.5f, 0};
  frame();
  Vec3 expected = s.camera->transform().transformPoint(mover->place + rig->shoulderOffset);
  EXPECT_NEAR(math::distance(camAt(), expected), 0, 1e-4f);
  frame();
  EXPECT_NEAR(math::distance(mover->seen, mover->place), 0, 1e-5f);
  // A wall still wins over both.
  wall(2.0f);
  frame();
  EXPECT_GT(camAt().z, -2.0f);
  // Moved by anyone between frames (a script placing it): that is where it belongs now.
  mover->moves = false;
  frame();
  cam->transform().setLocalPosition({0, 1, -1});
  s.run(2);
  EXPECT_NEAR(math::distance(camAt(), s.camera->transform().transformPoint(Vec3(1, 1.5f, -1))), 0, 1e-3f);
}

TEST_F(CameraProbe, AWallBesideTheShoulderSendsTheCameraOverTheOtherOne) {
  rig->shoulderOffset = {1, 0.5f, 0};
  s.run(0.2f);
  EXPECT_GT(camAt().x, 0.9f);
  // A wall along the hero's right, 0.6 m off: no room over that shoulder.
  GameObject& side = s.world.createObject("Side wall");
  side.transform().setPosition({0.6f + 0.5f, 10, 0});
  side.addComponent<BoxCollider>().setSize({1, 20, 40});
  float last = rig->shoulderSide(), biggestStep = 0;
  for (int i = 0; i < 120; ++i) {
    frame();
    biggestStep = std::max(biggestStep, std::fabs(rig->shoulderSide() - last));
    last = rig->shoulderSide();
  }
  EXPECT_EQ(rig->shoulderSide(), -1.0f);
  EXPECT_LT(camAt().x, -0.9f);
  EXPECT_LT(biggestStep, 0.1f);  // it crosses behind the head, it does not jump
  s.world.destroy(side);
  s.run(1.5f);
  EXPECT_EQ(rig->shoulderSide(), 1.0f);  // back over the right shoulder once clear
  EXPECT_GT(camAt().x, 0.9f);
}

TEST_F(CameraProbe, APivotPushedIntoAWallIsProbedFromTheHero) {
  // The game moves the pivot itself back behind the hero, into a wall.
  wall(1.0f, {20, 20, 4});
  s.camera->transform().setLocalPosition({0, 1.5f, -2.5f});
  frame();
  EXPECT_GT(camAt().z, -1.0f);
  EXPECT_LT(camAt().z, 0.0f);
}

}  // namespace
}  // namespace vorn
