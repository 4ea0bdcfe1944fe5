// The content and the first scene of a run, shared by the window and the headless driver.
#pragma once
#include <string>

#include "platform/core/fwd.h"

namespace vorn {

// Registers the game's content and builds `scene`: a scene file (a path ending in ".json",
// whose templates and scene are registered first) or the name of a registered scene. False
// with a one-line reason (bad content names its file, line, object and field).
bool startScene(World& world, const std::string& scene, std::string& error);

}  // namespace vorn
