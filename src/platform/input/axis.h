// Private to the input module.
// A named input axis: keys and gamepad inputs folded into one smoothed value in -1..1.
#pragma once
#include <string>
#include <vector>

namespace vorn {

struct AxisDef {
  std::string name;
  std::vector<std::string> negativeKeys;   // lower-case key names
  std::vector<std::string> positiveKeys;
  std::vector<std::string> positiveButtons;  // gamepad buttons that read as +1
  int gamepadAxis = -1;                      // GamepadAxis index, or -1 for none
  float sensitivity = 3.0f;  // units per second towards a held target
  float gravity = 3.0f;      // units per second back to 0 when released
  bool snap = true;          // jump to 0 when the target's direction reverses
  float deadZone = 0.19f;    // for the stick
};

// The keyboard part of an axis, advanced once a frame.
struct AxisState {
  AxisDef def;
  float value = 0;   // smoothed keyboard value
  float target = 0;  // -1, 0, 1 from the keys this frame

  // Moves `value` towards `target` over `dt` seconds.
  void advance(float dt);
};

}  // namespace vorn
