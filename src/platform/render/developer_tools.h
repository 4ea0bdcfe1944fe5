// What the developer tools show (a world service): the window build's F1 inspector reads and
// toggles it, scripts set it (`inspector on|off`); headless runs just keep the flag.
#pragma once
#include <memory>

#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace vorn {

struct DeveloperTools {
  bool inspector = false;
  ObjectRef selected;  // the inspector's object

  static DeveloperTools& of(World& world) {
    if (DeveloperTools* t = world.service<DeveloperTools>()) return *t;
    return world.addService(std::make_shared<DeveloperTools>());
  }
};

}  // namespace vorn
