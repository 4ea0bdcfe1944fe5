// The render module's scene side: the visibility stage (headless and windowed alike).
#pragma once
#include "platform/core/fwd.h"

namespace vorn::render {

// Adds the visibility system and its Stage::Visibility hook.
void install(World& world);

}  // namespace vorn::render
