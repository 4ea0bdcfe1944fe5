// The windowed game (and `--screenshot`): SDL2 window, OpenGL renderer, sound.
#pragma once
#include "app/app_options.h"

namespace vorn {

// Exit codes: 0 closed normally, 1 could not start (no GL context, missing font, ...).
int runWindow(const AppOptions& options);

}  // namespace vorn
