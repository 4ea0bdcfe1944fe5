// The two input interfaces of the movement package: what the walker controller and the camera
// controllers poll. The game implements them (on-screen joystick, touch field, keyboard...).
#pragma once
#include "platform/core/component.h"

namespace vorn {

// Polled by the walker controller every physics step.
class CharacterInput : public Component {
 public:
  // Movement axes in -1..1 (right, forward relative to the camera).
  virtual float GetHorizontalMovementInput() = 0;
  virtual float GetVerticalMovementInput() = 0;
  // The jump control's held state (not a press edge): the walker jumps whenever it is held on
  // the ground.
  virtual bool IsJumpKeyPressed() = 0;
};

// Polled by the camera controllers every frame. Values are turn rates: the controller multiplies
// them by its camera speed and the frame time.
class CameraInput : public Component {
 public:
  virtual float GetHorizontalCameraInput() = 0;
  virtual float GetVerticalCameraInput() = 0;
  // True when the values come from a drag on a touch field (pixels of screen): the camera then
  // turns by them without extra smoothing (smoothing a drag feels like lag) and scales them to
  // the screen's density. Sticks and keys answer false and are smoothed.
  virtual bool UsesTouchField() { return false; }
};

}  // namespace vorn
