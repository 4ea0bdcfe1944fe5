// Private to the physics module.
// Reflecting a value that lives behind a getter/setter pair (so `set` goes through the setter).
#pragma once
#include <string_view>

#include "platform/core/reflect.h"

namespace vorn::physics_detail {

template <class T, class Set>
void reflectVia(Reflector& r, std::string_view name, T value, Set set) {
  T v = value;
  r.field(name, v);
  if (!(v == value)) set(v);
}

}  // namespace vorn::physics_detail
