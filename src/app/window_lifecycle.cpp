/*
 * Sorts an SDL event by its type, and a window event again by its subtype, into gone, back or
 * neither; it keeps no state, so several events in a row may give the same answer.
 */
#include "app/window_lifecycle.h"

namespace vorn {

std::optional<bool> backgroundChange(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          return false;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

}  // namespace vorn
