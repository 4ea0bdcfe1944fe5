// `vorn --headless`: the game's frame loop at a fixed frame time, driven by a script.
#pragma once
#include "app/app_options.h"

namespace vorn {

// Exit codes: 0 done, 1 could not start (no scene...), 3 the script failed.
int runHeadless(const AppOptions& options);

}  // namespace vorn
