// The GUI module: the Gui service (recording backend until the window connects Dear ImGui)
// and its pass hooks around onGui.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::gui {

void install(World& world);

}  // namespace vorn::gui
