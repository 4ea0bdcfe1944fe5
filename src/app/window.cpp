// The real window entry (replaces the stub that headless-only builds link).
#include "app/window.h"

#include <cstdio>

#include "app/window_app.h"
#include "platform/core/scene_file.h"

namespace vorn {

int runWindow(const AppOptions& options) {
  WindowApp app(options);
  std::string error;
  if (!app.start(error)) {
    std::fprintf(stderr, "vorn: %s\n", error.c_str());
    return kExitCannotStart;
  }
  try {
    return options.mode == AppMode::Screenshot ? app.runScreenshot() : app.runInteractive();
  } catch (const DataError& e) {  // a template copied from a bad scene file
    std::fprintf(stderr, "vorn: %s\n", e.what());
    return kExitCannotStart;
  }
}

}  // namespace vorn
