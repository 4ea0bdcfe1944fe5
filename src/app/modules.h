// Puts every engine module into a world (services and frame stages).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/fwd.h"

namespace vorn {

struct ModuleOptions {
  bool headless = true;   // silent audio, no GL, fixed frame time
  std::string saveDir;    // empty: the user's data folder
  int screenWidth = 1280;
  int screenHeight = 720;
};

void installAll(World& world, const ModuleOptions& options);
// Registers the game's scenes and templates ("Scene 01", ...).
void registerGame(World& world);

}  // namespace vorn
