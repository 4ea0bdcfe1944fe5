// SDL's app-lifecycle events (a phone sends them; so do a few desktops) handed to the world's
// AppLifecycle, and the hints the phone build asks of SDL.
#pragma once
#include <SDL.h>

#include "platform/core/fwd.h"

namespace vorn {

// Hands one of SDL's app events to the world's lifecycle; false for every other event.
bool handleAppEvent(World& world, const SDL_Event& e);

// Before SDL's video starts: landscape either way up, the back button as a key ("AC Back")
// for the game to handle rather than the system leaving the app, and the event loop waiting
// while the app is in the background (SDL keeps the GL context meanwhile). Only phones read
// them; a desktop ignores them.
void setPhoneHints();

}  // namespace vorn
