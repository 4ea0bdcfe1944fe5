#include "app/window_lifecycle.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/save/save_store.h"
#include "platform/ui/event_system.h"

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

void enterBackground(World& world) {
  if (Input* in = world.service<Input>()) in->injectReleaseAll();
  if (auto* ev = world.service<EventSystem>()) ev->releaseAll();
  SaveStore::get(world).flush();
}

}  // namespace vorn
