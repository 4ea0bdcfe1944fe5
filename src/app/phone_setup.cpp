/*
 * Sets SDL's phone hints and looks up the app's storage folder on Android.
 */
#include "app/phone_setup.h"

#include <SDL.h>

namespace vorn {

void setPhoneHints() {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "1");
}

std::filesystem::path phoneSaveDir() {
#ifdef __ANDROID__
  // A null from SDL falls through to the empty path below.
  if (const char* dir = SDL_AndroidGetInternalStoragePath()) return dir;
#endif
  return {};
}

}  // namespace vorn
