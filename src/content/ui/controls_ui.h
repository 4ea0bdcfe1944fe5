// The screen UI of the fight, the template "UI/Canvas": the canvas, the in-game controls with
// their holder, the hero's health bar, the power bar and plus button, the heads-up display
// (hud_ui.h) and the dead dialog.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kCanvasTemplate = "UI/Canvas";

void registerCanvas(World& world);

}  // namespace vorn::content
