#include "app/app_events.h"

#include "platform/engine/app_lifecycle.h"

namespace vorn {

bool handleAppEvent(World& world, const SDL_Event& e) {
  AppLifecycle& life = AppLifecycle::of(world);
  switch (e.type) {
    // "Will" is the last moment the app surely runs; "did" follows unless the app was ended.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: life.enterBackground(); return true;
    // The GL surface is back only once the app is in front again.
    case SDL_APP_WILLENTERFOREGROUND: return true;
    case SDL_APP_DIDENTERFOREGROUND: life.enterForeground(); return true;
    case SDL_APP_LOWMEMORY: life.lowMemory(); return true;
    case SDL_APP_TERMINATING: life.terminating(); return true;
    default: return false;
  }
}

}  // namespace vorn
