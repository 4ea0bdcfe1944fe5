// The camera controllers as components: turning from the camera input, limits, smoothing, and
// the third-person camera swinging round behind a walk.
#include "platform/movement/camera_controller.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/movement/fakes.h"
#include "platform/movement/third_person_camera_controller.h"

namespace vorn {
namespace {

using test::FakeCameraInput;
using test::HeroScene;

struct CameraRig {
  World world;
  GameObject& pivot = world.createObject("Pivot");
  FakeCameraInput& input = pivot.addComponent<FakeCameraInput>();
  CameraController& cam = pivot.addComponent<CameraController>();
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
  }
};

TEST(CameraController, TurnsByInputTimesCameraSpeedTimesFrameTime) {
  CameraRig rig;
  rig.input.touch = true;  // follows exactly
  rig.cam.settings.cameraSpeed = 120 / kTouchTurnScale;
  rig.input.h = 1;
  rig.frames(30);  // half a second
  EXPECT_NEAR(rig.cam.yaw(), 60.0f, 0.5f);
  EXPECT_GT(rig.pivot.transform().forward().x, 0.8f);  // turned right
  rig.input.h = 0;
  rig.input.v = -0.25f;  // drag up: look up
  rig.frames(30);
  EXPECT_NEAR(rig.cam.pitch(), -15.0f, 0.5f);
  EXPECT_GT(rig.pivot.transform().forward().y, 0.2f);
}

TEST(CameraController, PitchStaysInItsLimitsWhateverTheInput) {
  CameraRig rig;
  rig.cam.settings.upperVerticalLimit = 40;
  rig.cam.settings.lowerVerticalLimit = 70;
  rig.cam.settings.cameraSpeed = 180;
  const float drags[] = {5, -5, 1e6f, -1e6f, std::nanf(""), 0.3f};
  for (bool touch : {false, true}) {
    rig.input.touch = touch;
    for (float v : drags) {
      rig.input.v = v;
      rig.input.h = v;
      for (int i = 0; i < 40; ++i) {
        rig.frames(1);
        ASSERT_GE(rig.cam.pitch(), -40.0f) << v;
        ASSERT_LE(rig.cam.pitch(), 70.0f) << v;
        float lookUp = std::asin(std::clamp(rig.pivot.transform().forward().y, -1.0f, 1.0f)) * math::kRad2Deg;
        ASSERT_LE(lookUp, 40.0f + 0.01f);
        ASSERT_GE(lookUp, -70.0f - 0.01f);
      }
    }
  }
  rig.cam.setRotationAngles(10, 89);
  EXPECT_FLOAT_EQ(rig.cam.pitch(), 70.0f);
}

TEST(CameraController, StickInputIsSmoothedTouchDragsAreNot) {
  for (bool touch : {false, true}) {
    CameraRig rig;
    rig.input.touch = touch;
    rig.input.h = 10;
    rig.frames(1);
    float expected = 10 * rig.cam.settings.cameraSpeed / 60.0f * (touch ? kTouchTurnScale : 1.0f);
    if (touch) {
      EXPECT_NEAR(rig.cam.yaw(), expected, 0.01f);
    } else {
      EXPECT_GT(rig.cam.yaw(), 0.0f);
      EXPECT_LT(rig.cam.yaw(), 0.6f * expected);
      rig.input.h = 0;
      rig.frames(30);
      EXPECT_NEAR(rig.cam.yaw(), expected, 0.01f);  // catches up, does not overshoot
    }
  }
}

TEST(CameraController, ATouchRateTurnsAsFarOnAnyScreen) {
  // Touch rates come in canvas reference units, already the same on every screen: the
  // controller must not scale them by the screen again.
  for (int height : {720, 1080, 2160}) {
    CameraRig rig;
    Screen::of(rig.world).height = height;
    Screen::of(rig.world).width = height * 16 / 9;
    rig.input.touch = true;
    rig.input.h = 1920 / 0.5f * 0.01f;  // a swipe across the canvas in half a second
    rig.frames(30);
    float expected = 1920 / 0.5f * 0.01f * rig.cam.settings.cameraSpeed * 0.5f * kTouchTurnScale;
    EXPECT_NEAR(math::deltaAngle(expected, rig.cam.yaw()), 0.0f, 1.0f) << height;
  }
}

TEST(CameraController, StartsFromTheRotationTheSceneGaveIt) {
  World world;
  GameObject& pivot = world.createObject("Pivot");
  pivot.transform().setLocalRotation(math::euler(-20, 135, 0));
  auto& cam = pivot.addComponent<CameraController>();
  EXPECT_NEAR(cam.yaw(), 135.0f, 1e-3f);
  EXPECT_NEAR(cam.pitch(), -20.0f, 1e-3f);
  world.step(1.0f / 60.0f);  // no input: stays put
  EXPECT_NEAR(cam.yaw(), 135.0f, 1e-3f);
}

TEST(ThirdPersonCamera, FacingIsFlatAndSwingsBehindAWalk) {
  HeroScene s;
  auto& input = s.camera->addComponent<FakeCameraInput>();
  auto& cam = s.camera->addComponent<ThirdPersonCameraController>();
  cam.setRotationAngles(0, 35);
  Vec3 f = cam.facingDirection();
  EXPECT_NEAR(f.y, 0.0f, 1e-5f);
  EXPECT_NEAR(math::length(f), 1.0f, 1e-5f);
  EXPECT_NEAR(f.z, 1.0f, 1e-5f);

  s.input->h = 0.5f;  // forward and to the right
  s.input->v = 1.0f;
  s.run(2);
  float turned = cam.yaw();
  EXPECT_GT(turned, 10.0f);

  // The player's own turning holds the swing off for a while.
  input.h = 0.01f;
  input.touch = true;
  s.run(0.05f);
  input.h = 0;
  float held = cam.yaw();
  s.run(0.5f);
  EXPECT_NEAR(cam.yaw(), held, 0.01f);
}

}  // namespace
}  // namespace vorn
