// The minimap package.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::minimap {

// Adds the marker registry and the dump's "minimap" section.
void install(World& world);

}  // namespace vorn::minimap
