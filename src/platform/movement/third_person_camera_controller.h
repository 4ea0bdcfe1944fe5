// ThirdPersonCameraController: the camera controller of a third-person rig. Besides the player's
// own turning it swings the view round behind the character as it walks (lazily, and not while
// the player has just turned the camera), and it answers where the camera faces.
#pragma once
#include "platform/movement/camera_controller.h"
#include "platform/movement/character_controller.h"

namespace vorn {

class ThirdPersonCameraController : public CameraController {
  VORN_COMPONENT(ThirdPersonCameraController)
 public:
  bool turnCameraTowardMovementDirection = true;
  float cameraTurnSpeed = 40.0f;   // degrees per second at full walking speed (a lazy follow)
  float autoTurnDelay = 1.0f;      // seconds after the player's own turning before it resumes
  float fullTurnSpeedAt = 7.0f;    // walking speed (m/s) at which it turns at full rate
  // The character whose walk the camera follows; empty: the nearest one above this object.
  Ref<CharacterController> controller;

  void reflect(Reflector& r) override;

 protected:
  void onCreate() override;
  void afterInput(float dt, bool hadInput) override;

 private:
  float sinceInput_ = 1e9f;
};

// The yaw change (degrees) that swings a camera facing `facing` round towards a character moving
// with `velocity` (both across `up`), for a frame of `dt`. Zero when standing, when the
// character walks towards the camera, or for pure sideways strafing.
float autoTurnStep(const Vec3& facing, const Vec3& velocity, const Vec3& up, float walkSpeed, float turnSpeed,
                   float dt);

}  // namespace vorn
