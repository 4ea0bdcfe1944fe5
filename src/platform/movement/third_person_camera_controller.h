// ThirdPersonCameraController: the camera controller of a third-person rig. Besides the player's
// own turning it swings the view round behind the character as it walks (lazily, and not while
// the player has just turned the camera), and it answers where the camera faces.
//
// It also keeps the camera out of walls and frames the character: after every late update (so
// whatever the game did to the rig this frame counts) a sphere probe runs from the character to
// where the camera wants to be (its own position, plus the shoulder offset) and the camera is
// placed where the probe allows (see camera_boom.h). Before the next frame's game code runs the
// camera gets its own position back, so game code only ever sees and moves what it set.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/tags.h"
#include "platform/movement/camera_boom.h"
#include "platform/movement/camera_controller.h"
#include "platform/movement/character_controller.h"

namespace vorn {

class Physics;

class ThirdPersonCameraController : public CameraController {
  VORN_COMPONENT(ThirdPersonCameraController)
 public:
  bool turnCameraTowardMovementDirection = true;
  float cameraTurnSpeed = 40.0f;   // degrees per second at full walking speed (a lazy follow)
  float autoTurnDelay = 1.0f;      // seconds after the player's own turning before it resumes
  float fullTurnSpeedAt = 7.0f;    // walking speed (m/s) at which it turns at full rate
  // The character whose walk the camera follows; empty: the nearest one above this object.
  Ref<CharacterController> controller;

  // The camera object the probe places; empty on creation: this object's first child.
  ObjectRef cameraObject;
  // What the camera may not look from inside of (walls, the ground); triggers never count.
  uint32_t collisionLayers = kDefaultQueryMask;
  // The probe's radius: more than the camera's near plane reaches, so no wall is cut open.
  float collisionRadius = 0.35f;
  CameraBoomSettings boom;
  // Added to where the camera would be, in this rig's axes (x right, y up): over the shoulder,
  // the character stands off-centre and what he faces shows beside him. With a wall close on
  // that side the camera crosses over to the other shoulder (and back once it is clear).
  Vec3 shoulderOffset{0, 0, 0};

  // The probe and the placing, after every late update (the movement module runs it).
  void placeCamera(float dt);
  // Gives the camera its own position back (the movement module runs it before each frame).
  void restoreCamera();
  // How far from the character the camera sits now, and would with nothing in the way.
  float cameraDistance() const { return boom_.distance; }
  float wantedDistance() const { return wanted_; }
  // Which shoulder the camera is over: 1 the offset's own side, -1 the other, between while
  // it crosses.
  float shoulderSide() const { return side_; }

  void reflect(Reflector& r) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void afterInput(float dt, bool hadInput) override;

 private:
  // Where the probe starts: the pivot, or short of it when a wall stands between the
  // character and the pivot.
  Vec3 probeOrigin(Physics& physics) const;
  // How far a probe from `from` along `along` gets before something in the way (len if clear).
  float clearance(Physics& physics, const Vec3& from, const Vec3& along, float len) const;
  // The shoulder offset on the side in use, in world axes.
  Vec3 shoulder() const;
  // How far the way from the character to the pivot moved by `offset` is clear.
  float clearToward(Physics& physics, const Vec3& offset) const;
  void chooseShoulder(Physics& physics, float dt);

  float sinceInput_ = 1e9f;
  float focusHeight_ = 0;  // the pivot's height above the character, as built
  CameraBoom boom_;
  float wanted_ = 0;
  Vec3 own_{0, 0, 0};      // the camera's own local position
  Vec3 written_{0, 0, 0};  // the local position the probe gave it
  bool placed_ = false;
  float side_ = 1, wantedSide_ = 1;
  float swapFor_ = 0;  // seconds the other shoulder has been the better one
};

// The yaw change (degrees) that swings a camera facing `facing` round towards a character moving
// with `velocity` (both across `up`), for a frame of `dt`. Zero when standing, when the
// character walks towards the camera, or for pure sideways strafing.
float autoTurnStep(const Vec3& facing, const Vec3& velocity, const Vec3& up, float walkSpeed, float turnSpeed,
                   float dt);

// The world's enabled third-person rigs, placed after every late update (a movement service).
class CameraRigs {
 public:
  void add(ThirdPersonCameraController& rig);
  void remove(ThirdPersonCameraController& rig);
  void placeAll(float dt);
  void restoreAll();

 private:
  std::vector<Ref<ThirdPersonCameraController>> rigs_;
};

}  // namespace vorn
