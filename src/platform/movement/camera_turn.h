// Camera yaw and pitch as a pure function of the camera input, for the camera controllers.
#pragma once
#include "platform/math/math.h"

namespace vorn {

struct CameraAngles {
  float yaw = 0.0f;    // degrees about the up axis, -180..180
  float pitch = 0.0f;  // degrees; positive looks down
};

// Tuned for a touch field read as 1.0 per 100 pixels a second of drag: a swipe across a 720-px
// tall screen's width (1280 px) turns the camera about 190 degrees, whatever its speed.
struct CameraTurnSettings {
  float cameraSpeed = 15.0f;         // degrees per second per unit of camera input
  float upperVerticalLimit = 25.0f;  // how far the camera may look up (a rig behind the
                                     // character would dip under the ground past ~30)
  float lowerVerticalLimit = 65.0f;  // how far it may look down
  float smoothing = 20.0f;           // follow rate of the shown angles (stick input); 0: none
};

// The pitch range: [-upper, +lower], each limit clamped to 0..89.
float clampPitch(float pitch, const CameraTurnSettings& cfg);

// Turns `target` by the input (scaled by camera speed and dt), keeping the pitch in its limits.
// Non-finite input or dt is ignored.
CameraAngles turnCamera(CameraAngles target, float horizontal, float vertical, float dt,
                        const CameraTurnSettings& cfg);

// Moves the shown angles towards the target (yaw the short way round); `smooth` false jumps.
CameraAngles followCamera(CameraAngles shown, CameraAngles target, float dt, bool smooth,
                          const CameraTurnSettings& cfg);

}  // namespace vorn
