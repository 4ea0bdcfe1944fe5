// Stands in for the window build until the renderer links in; the real runWindow replaces it.
#include <cstdio>

#include "app/window.h"

namespace vorn {

__attribute__((weak)) int runWindow(const AppOptions&) {
  std::fprintf(stderr, "vorn: this build has no window support; use --headless\n");
  return 1;
}

}  // namespace vorn
