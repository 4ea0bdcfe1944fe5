// One set-up of every engine module, used by the app, the tests and the benchmarks alike, so
// that a world in a test has exactly the services and frame stages the game has.
#pragma once
#include <filesystem>

#include "platform/ads/ads.h"
#include "platform/core/fwd.h"

namespace vorn {

struct EngineSettings {
  std::filesystem::path saveDir;   // the save store's folder; empty: the user's data folder
  int screenWidth = 1280;          // the screen the UI lays out on, in pixels
  int screenHeight = 720;
  AdsSettings ads = AdsSettings::forRun(true);
};

// Settings for a run of the app: headless runs start with no house-network fill (scripts ask
// for it), the window fills ads as a phone would.
EngineSettings engineSettingsForRun(bool headless);

// Installs every module into `world`: services, frame stages and dump sections.
void installEngine(World& world, const EngineSettings& settings);

}  // namespace vorn
