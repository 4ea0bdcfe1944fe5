// The UI module: the event system and desktop-control services and their FrameStart hooks.
// Installs the input module first when it is missing.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::ui {

void install(World& world);

}  // namespace vorn::ui
