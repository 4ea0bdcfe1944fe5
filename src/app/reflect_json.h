// Component fields as JSON (for the dump and `expect`) and from text (for `set`).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/fwd.h"

namespace vorn {

// Every reflected field of `c` as name -> value.
nlohmann::json fieldsToJson(Component& c);
// One field, or nullopt when `c` lists no such field.
std::optional<nlohmann::json> readField(Component& c, std::string_view name);
// Sets one field from text. Returns an empty string on success, else the reason.
std::string writeField(Component& c, std::string_view name, std::string_view text);

}  // namespace vorn
