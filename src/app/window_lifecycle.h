// The window app in the background and back: which of SDL's app and window events send the
// game away and bring it back (what that does to the game is AppLifecycle's).
#pragma once
#include <SDL.h>

#include <optional>

namespace vorn {

// True: the event sends the game to the background (the phone's home button, a call, the
// window losing focus or being minimised); false: it comes back; nullopt: neither.
std::optional<bool> backgroundChange(const SDL_Event& e);

}  // namespace vorn
