// The window app in the background and back: what SDL's app and window events mean for the
// game, and what going to the background does to it.
#pragma once
#include <SDL.h>

#include <optional>

#include "platform/core/fwd.h"

namespace vorn {

// True: the event sends the game to the background (the phone's home button, a call, the
// window losing focus or being minimised); false: it comes back; nullopt: neither.
std::optional<bool> backgroundChange(const SDL_Event& e);

// Fingers and keys held are let go and the save store is written out whole, for an app in
// the background may be stopped without another word. (The caller stops time and sound.)
void enterBackground(World& world);

}  // namespace vorn
