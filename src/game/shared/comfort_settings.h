// The player's comfort settings: camera sensitivity, rumble on or off, left-handed controls.
// Kept in the save store under keys of their own, read once a run (the settings live across
// scene loads) and saved the moment they change.
#pragma once
#include "platform/core/fwd.h"

namespace vorn {

class ComfortSettings {
 public:
  static constexpr const char* kSensitivityKey = "settings.camera_sensitivity";
  static constexpr const char* kRumbleKey = "settings.rumble";
  static constexpr const char* kLeftHandedKey = "settings.left_handed";
  static constexpr float kMinSensitivity = 0.25f;
  static constexpr float kMaxSensitivity = 2.5f;

  // Reads the saved values; anything missing or unreadable keeps its default.
  explicit ComfortSettings(World& world);
  ComfortSettings(const ComfortSettings&) = delete;
  ComfortSettings& operator=(const ComfortSettings&) = delete;

  // The world's settings (read from the store on first use).
  static ComfortSettings& of(World& world);

  // How far a drag turns the camera, 1 as tuned; clamped to its range.
  float sensitivity() const { return sensitivity_; }
  void setSensitivity(float s);
  bool rumble() const { return rumble_; }
  void setRumble(bool on);
  // Joystick on the right, fight buttons on the left.
  bool leftHanded() const { return leftHanded_; }
  void setLeftHanded(bool on);

 private:
  World& world_;
  float sensitivity_ = 1;
  bool rumble_ = true;
  bool leftHanded_ = false;
};

}  // namespace vorn
