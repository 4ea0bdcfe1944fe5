/*
 * Reads a JavaValue as one particular type, giving an empty result when it holds something else.
 */
#include "platform/android/java_bridge.h"

namespace vorn {

std::optional<std::string> JavaValue::text() const {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return std::nullopt;
}

JavaObject JavaValue::object() const {
  if (const auto* o = std::get_if<JavaObject>(&value)) return *o;
  return {};
}

}  // namespace vorn
