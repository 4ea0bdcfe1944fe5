// A tiny "Scene 01" used until the game's own content is registered.
#pragma once
#include "platform/core/fwd.h"

namespace vorn {
void registerPlaceholderScene(World& world);
}
