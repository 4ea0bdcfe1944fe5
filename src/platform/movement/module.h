// The character-movement package: walker controller, camera controllers, movement audio.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::movement {

// The third-person rigs' camera probe: placed after every late update, given back before the
// next frame.
void install(World& world);

}  // namespace vorn::movement
