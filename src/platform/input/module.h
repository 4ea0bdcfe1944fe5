// The input module: the Input service, applied first at every FrameStart.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::input {

// Adds the Input service (if missing) and its FrameStart hook.
void install(World& world);

}  // namespace vorn::input
