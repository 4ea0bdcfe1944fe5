// Keyboard, gamepad and scripted joystick input pressing the on-screen controls through
// virtual pointers (a world service run at FrameStart after the event system).
//
// A button role is pressed at its control's centre while its key or button is held, and
// released there (so it clicks). The joystick is held at its centre and moved to
// centre + direction x radius. The camera field is pressed by the right mouse button, which
// then drags it with the mouse; the right stick drags it too, moving the mouse position
// because the camera field measures mouse pointers by the mouse position. While a dialog is
// shown (dialog_buttons.h) the keys are the dialog's and no control is pressed.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/math/math.h"

namespace vorn {

class DesktopControls {
 public:
  explicit DesktopControls(World& world);

  void update();

  // A script's `joystick X Y` (deflection in -1..1) / `joystick release` (nullopt).
  void setScriptedJoystick(std::optional<Vec2> deflection) { scripted_ = deflection; }
  std::optional<Vec2> scriptedJoystick() const { return scripted_; }
  // Reference pixels per second the right stick drags the camera field at full deflection.
  float stickCameraSpeed = 900;

  // The virtual pointer id of a role (distinct per role, <= kVirtualPointerBase).
  static int pointerIdFor(std::string_view role);

 private:
  struct Binding {
    const char* role;
    std::vector<const char*> keys;
    std::vector<const char*> buttons;
  };
  void updateButton(const Binding& b);
  void updateJoystick();
  void updateCamera();
  Vec2 joystickDirection() const;

  World& world_;
  std::vector<Binding> bindings_;
  std::optional<Vec2> scripted_;
};

}  // namespace vorn
