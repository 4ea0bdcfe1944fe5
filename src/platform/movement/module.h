// The character-movement package: walker controller, camera controllers, movement audio.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::movement {

// Nothing global to add yet; kept so the app installs every package the same way.
void install(World& world);

}  // namespace vorn::movement
