/*
 * Computes camera angles without keeping state: turnCamera adds input to a wrapped and clamped
 * target, and followCamera moves the shown angles towards it.
 */
#include "platform/movement/camera_turn.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

// A non-finite limit becomes 0, which shuts that direction. As neither limit is negative, the
// range in clampPitch cannot be inverted.
float limit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 89.0f) : 0.0f; }

}  // namespace

float clampPitch(float pitch, const CameraTurnSettings& cfg) {
  if (!std::isfinite(pitch)) return 0.0f;
  return std::clamp(pitch, -limit(cfg.upperVerticalLimit), limit(cfg.lowerVerticalLimit));
}

CameraAngles turnCamera(CameraAngles target, float horizontal, float vertical, float dt,
                        const CameraTurnSettings& cfg) {
  float speed = std::isfinite(cfg.cameraSpeed) ? cfg.cameraSpeed : 0.0f;
  if (std::isfinite(dt) && dt > 0) {
    if (std::isfinite(horizontal)) target.yaw += horizontal * speed * dt;
    if (std::isfinite(vertical)) target.pitch += vertical * speed * dt;
  }
  target.yaw = std::isfinite(target.yaw) ? math::wrapAngle180(target.yaw) : 0.0f;
  target.pitch = clampPitch(target.pitch, cfg);
  return target;
}

CameraAngles followCamera(CameraAngles shown, CameraAngles target, float dt, bool smooth,
                          const CameraTurnSettings& cfg) {
  if (!smooth || !(cfg.smoothing > 0) || !std::isfinite(dt)) return target;
  // Frame-rate independent exponential follow.
  float t = 1.0f - std::exp(-cfg.smoothing * std::max(0.0f, dt));
  // The short way round crosses the wrap: from 170 to -170 the difference is +20, so t = 0.5 gives
  // 180, not 0.
  shown.yaw = math::wrapAngle180(shown.yaw + math::deltaAngle(shown.yaw, target.yaw) * t);
  shown.pitch = clampPitch(shown.pitch + (target.pitch - shown.pitch) * t, cfg);
  return shown;
}

}  // namespace vorn
