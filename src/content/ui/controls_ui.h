// The screen UI of the fight, the template "UI/Canvas": the canvas, the in-game controls with
// their holder, the hero's health bar, the power bar and plus button, the heads-up display
// (hud_ui.h) and the dead dialog.
#pragma once
#include <string_view>

#include "platform/core/core.h"

namespace vorn::content {

inline constexpr const char* kCanvasTemplate = "UI/Canvas";

void registerCanvas(World& world);

// How an on-screen control looks: its caption and colour (the joystick has no caption), shared
// by the controls and their stand-ins in the layout mode.
struct ControlLook {
  const char* name;
  const char* caption;
  Color colour;
  float captionShare = 0.2f;  // the caption's size, of the control's
};
// The look of the control `name` (one of ControlLayout::controls()); a grey one for another.
const ControlLook& controlLook(std::string_view name);

}  // namespace vorn::content
