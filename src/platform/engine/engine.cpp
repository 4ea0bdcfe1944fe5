/*
 * Turns a run's settings into a ready world: the screen size is written first, then the modules
 * install themselves into that same world one after another.
 */
#include "platform/engine/engine.h"

#include "platform/ads/module.h"
#include "platform/android/module.h"
#include "platform/animation/module.h"
#include "platform/audio/module.h"
#include "platform/core/screen.h"
#include "platform/engine/app_lifecycle.h"
#include "platform/core/world.h"
#include "platform/gui/module.h"
#include "platform/haptics/module.h"
#include "platform/minimap/module.h"
#include "platform/movement/module.h"
#include "platform/physics/module.h"
#include "platform/render/module.h"
#include "platform/save/module.h"
#include "platform/ui/module.h"

namespace vorn {

EngineSettings engineSettingsForRun(bool headless) {
  EngineSettings s;
  // Only the ads depend on the kind of run; the screen stays 1280 by 720 and the save folder
  // empty.
  s.ads = AdsSettings::forRun(headless);
  return s;
}

void installEngine(World& world, const EngineSettings& settings) {
  Screen& screen = Screen::of(world);
  screen.width = settings.screenWidth;
  screen.height = settings.screenHeight;
  animation::install(world);
  audio::install(world);
  haptics::install(world);
  physics::install(world);
  ui::install(world);  // and input
  gui::install(world);
  render::install(world);
  movement::install(world);
  save::install(world, settings.saveDir);
  ads::install(world, settings.ads);
  android::install(world);
  minimap::install(world);
  // Returns early if AppLifecycle::of() already installed the service, so a second frame gate is
  // not added.
  lifecycle::install(world);
}

}  // namespace vorn
