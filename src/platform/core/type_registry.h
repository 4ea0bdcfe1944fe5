// The component types by name, which scene files create objects' components from. Each type
// registers itself in its own source file, next to its definition:
//   VORN_REGISTER_COMPONENT(Rigidbody);
// (Executables that load scene files link the module libraries whole, so a registration in a
// file nothing else calls into is kept.)
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace vorn {

using ComponentFactory = Component& (*)(GameObject&);

namespace component_types {
// Registers `make` under `name`; a second type of the same name is a programming error that
// stops the program at start-up with a message naming it.
bool add(std::string_view name, ComponentFactory make);
// nullptr for a name no type registered.
ComponentFactory find(std::string_view name);
// Every registered name, sorted.
std::vector<std::string> names();
}  // namespace component_types

template <class T>
Component& makeComponent(GameObject& obj) {
  return obj.addComponent<T>();
}

}  // namespace vorn

#define VORN_REGISTER_COMPONENT(T)                       \
  [[maybe_unused]] static const bool vornRegistered##T = \
      ::vorn::component_types::add(T::kTypeName, &::vorn::makeComponent<T>)
