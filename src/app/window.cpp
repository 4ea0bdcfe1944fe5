// The real window entry (replaces the stub that headless-only builds link).
#include "app/window.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/window_app.h"
#include "platform/core/scene_file.h"

namespace vorn {

namespace {
// Why the game cannot go on: on stderr, and on a phone, where nobody reads stderr, in the system
// log and in a message box before the app closes.
int fail(const std::string& why) {
  std::fprintf(stderr, "vorn: %s\n", why.c_str());
#ifdef __ANDROID__
  SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vorn: %s", why.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vorn", why.c_str(), nullptr);
#endif
  return kExitCannotStart;
}
}  // namespace

int runWindow(const AppOptions& options) {
#ifdef __GLIBC__
  // One heap for every thread. The threads that make the music and pictures at start would
  // otherwise each leave a heap of their own behind, holding what they freed (17 MB of the
  // window build's peak); the rasteriser's threads hardly allocate, so nobody waits on it.
  mallopt(M_ARENA_MAX, 1);
#endif
  WindowApp app(options);
  std::string error;
  if (!app.start(error)) return fail(error);
  try {
    return options.mode == AppMode::Screenshot ? app.runScreenshot() : app.runInteractive();
  } catch (const DataError& e) {  // a template copied from a bad scene file
    return fail(e.what());
  }
}

}  // namespace vorn
