// VirtualControl: names the on-screen control that a keyboard key or gamepad input presses
// (through a virtual pointer, so the control cannot tell it from a touch).
//
// Roles and their inputs: "jump" Space / A; "punch" J / X; "kick" K / B; "clap" L / Y;
// "swing" Left Shift / right shoulder; "joystick" WASD, arrows / left stick; "camera" right
// mouse drag / right stick; "settings" Escape, Android Back / Back.
#pragma once
#include <string>

#include "platform/core/component.h"

namespace vorn {

namespace role {
inline constexpr const char* kJump = "jump";
inline constexpr const char* kPunch = "punch";
inline constexpr const char* kKick = "kick";
inline constexpr const char* kClap = "clap";
inline constexpr const char* kSwing = "swing";
inline constexpr const char* kJoystick = "joystick";
inline constexpr const char* kCamera = "camera";
inline constexpr const char* kSettings = "settings";
// A dialog's default and cancel buttons (dialog_keys.h); no control carries these.
inline constexpr const char* kDialogDefault = "dialog default";
inline constexpr const char* kDialogCancel = "dialog cancel";
}  // namespace role

class VirtualControl : public Component {
  VORN_COMPONENT(VirtualControl)
 public:
  VirtualControl() = default;
  explicit VirtualControl(std::string r) : role(std::move(r)) {}
  std::string role;

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override { r.field("role", role); }
};

}  // namespace vorn
