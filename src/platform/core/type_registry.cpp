/*
 * Holds one process-wide map from component type name to the function that adds such a component.
 * Registrations fill it during static initialisation, and lookups by name read it afterwards.
 */
#include "platform/core/type_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace vorn::component_types {
namespace {
// Filled during static initialisation, so it is made on first use.
std::map<std::string, ComponentFactory, std::less<>>& table() {
  static std::map<std::string, ComponentFactory, std::less<>> t;
  return t;
}
}  // namespace

bool add(std::string_view name, ComponentFactory make) {
  auto [it, added] = table().emplace(std::string(name), make);
  // Adding the same function again under its name is accepted; a different function under a taken
  // name aborts.
  if (!added && it->second != make) {
    std::fprintf(stderr, "vorn: two component types are named '%.*s'\n", int(name.size()), name.data());
    std::abort();
  }
  return true;
}

ComponentFactory find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  // std::map iterates in key order, which gives the sorted result.
  for (auto& [name, make] : table()) out.push_back(name);
  return out;
}

}  // namespace vorn::component_types
