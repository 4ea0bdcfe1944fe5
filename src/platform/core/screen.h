// The size of the picture the game draws into, in pixels: the window's drawable size, or the
// headless driver's virtual screen. A world service; read it with Screen::of(world).
#pragma once
#include <memory>

#include "platform/core/world.h"

namespace vorn {

struct Screen {
  int width = 1280;
  int height = 720;
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }

  // The world's screen, added with the default size on first use.
  static Screen& of(World& world) {
    if (Screen* s = world.service<Screen>()) return *s;
    return world.addService(std::make_shared<Screen>());
  }
};

}  // namespace vorn
