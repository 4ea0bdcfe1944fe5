/*
 * Sets a world's screen size, then installs the engine modules one after another, passing on the
 * save folder and the headless flag where needed.
 */
#include "app/modules.h"

#include "platform/animation/module.h"
#include "platform/audio/module.h"
#ifdef VORN_HAS_SDL_MIXER
#include "platform/audio/sdl/sdl_mixer_backend.h"
#endif
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/physics/module.h"
#include "platform/gui/module.h"
#include "platform/ui/module.h"
#include "platform/render/module.h"
#include "platform/save/module.h"
#include "platform/ads/module.h"
#include "platform/android/module.h"
#include "platform/minimap/module.h"
// Each module adds its include and one install line below.

namespace vorn {

void installAll(World& world, const ModuleOptions& options) {
  // The size is set before the installs, so a module that reads the screen while installing sees
  // the size from the options.
  Screen& screen = Screen::of(world);
  screen.width = options.screenWidth;
  screen.height = options.screenHeight;
  animation::install(world);
  audio::install(world);
  physics::install(world);
  ui::install(world);  // and input
  gui::install(world);
  render::install(world);
  save::install(world, options.saveDir);
  ads::install(world, AdsSettings::forRun(options.headless));
  android::install(world);
  minimap::install(world);
#ifdef VORN_HAS_SDL_MIXER
  // Runs after audio::install, and a headless run keeps whatever that call set up.
  if (!options.headless) audio::useSdlMixer(world);
#endif
}

}  // namespace vorn
