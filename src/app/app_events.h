// SDL's app-lifecycle events (a phone sends them; so do a few desktops) handed to the world's
// AppLifecycle.
#pragma once
#include <SDL.h>

#include "platform/core/fwd.h"

namespace vorn {

// Hands one of SDL's app events to the world's lifecycle; false for every other event.
bool handleAppEvent(World& world, const SDL_Event& e);

}  // namespace vorn
