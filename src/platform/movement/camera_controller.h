// CameraController: turns its object (yaw about its parent's up, pitch about its own right) from a
// CameraInput on the same object, scaled by the camera speed and the frame time, with the pitch
// kept within its limits. Touch-field input comes in the UI canvas' reference units (the same on
// every screen) and is scaled by kTouchTurnScale.
#pragma once
#include "platform/core/component.h"
#include "platform/movement/camera_turn.h"
#include "platform/movement/inputs.h"

namespace vorn {

// A reference unit is 2/3 of a pixel on the 720p window the camera speed was tuned on: this keeps
// the turn a swipe gave there.
inline constexpr float kTouchTurnScale = 720.0f / 1080.0f;

class CameraController : public Component {
  VORN_COMPONENT(CameraController)
 public:
  CameraTurnSettings settings;
  bool smoothCameraRotation = true;  // smooths stick input; touch drags always follow exactly

  float yaw() const { return shown_.yaw; }
  float pitch() const { return shown_.pitch; }
  // Sets both angles at once (pitch clamped), with no smoothing.
  void setRotationAngles(float yaw, float pitch);
  // Where the camera looks.
  Vec3 aimingDirection() const;
  // Its forward and right directions flattened onto the parent's horizontal plane, length 1:
  // where the camera faces.
  Vec3 facingDirection() const;
  Vec3 strafeDirection() const;

  void reflect(Reflector& r) override;

 protected:
  void onCreate() override;
  void update() override;
  // Runs once the input has turned the target angles; subclasses add their own turning here.
  virtual void afterInput(float /*dt*/, bool /*hadInput*/) {}
  void applyRotation();
  Vec3 parentUp() const;
  // The parent's rotation turned by the yaw alone.
  Quat yawFrame() const;

  Ref<CameraInput> input_;
  CameraAngles target_;
  CameraAngles shown_;
};

}  // namespace vorn
