/*
 * Parses the command line and hands the options to the headless or the window runner, whose result
 * becomes the exit code.
 */
#include <cstdio>
#ifdef __ANDROID__
#include <SDL_main.h>  // SDL's Java glue starts the game through SDL_main
#endif

#include "app/app_options.h"
#include "app/headless.h"
#include "app/window.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = vorn::parseArgs(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "vorn: %s\n%s", error.c_str(), vorn::usageText());
    return vorn::kExitBadCommandLine;
  }
  // Requested help goes to stdout as a success; after a bad command line it goes to stderr.
  if (options->mode == vorn::AppMode::Help) {
    std::fputs(vorn::usageText(), stdout);
    return vorn::kExitDone;
  }
  if (options->mode == vorn::AppMode::Headless) return vorn::runHeadless(*options);
  return vorn::runWindow(*options);
}
