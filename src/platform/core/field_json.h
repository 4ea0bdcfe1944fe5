// Component fields as JSON, the one place that knows how a field reads and writes: the state
// dump and `expect` read them, scene files and a script's `set` write them.
//
// Values, by field kind: bool true/false; whole numbers (in range); numbers; text; vectors and
// rotations (Euler degrees) as [x, y, z]; colours as [r, g, b] or [r, g, b, a]; enumerations by
// name; objects by hierarchy path ("Canvas/HUD/Bar") or null; components by "path" (the first
// component of the field's type there) or "path:Type", or null; lists as arrays of these.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/fwd.h"

namespace vorn {

// Every reflected field of `c` as name -> value.
nlohmann::json fieldsToJson(Component& c);
// One field, or nullopt when `c` lists no such field.
std::optional<nlohmann::json> readField(Component& c, std::string_view name);

// `v` as messages quote it: its JSON text cut to `max` bytes. Text that is not UTF-8 (a
// script's words may be any bytes) shows as U+FFFD instead of stopping the program.
std::string shownJson(const nlohmann::json& v, size_t max = 80);

// Finds the objects that reference values name by path.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // nullptr when no object has that path.
  virtual GameObject* object(std::string_view path) const = 0;
};

// Resolves paths as a script does (World::findPath).
class WorldResolver : public RefResolver {
 public:
  explicit WorldResolver(const World& world) : world_(world) {}
  GameObject* object(std::string_view path) const override;

 private:
  const World& world_;
};

struct FieldError {
  std::string field;
  std::string message;
};

// Writes each name -> value of `values` (a JSON object) into the field of that name, in the
// order the component lists its fields. Returns the problems: a name the component has no
// field for, a value of the wrong kind or out of range, a reference that finds nothing.
// With no `resolver`, reference fields are left alone and their names added to `deferred`,
// so a loader can write them once every object exists.
std::vector<FieldError> writeFields(Component& c, const nlohmann::json& values, const RefResolver* resolver,
                                    std::vector<std::string>* deferred = nullptr);

// Writes one field from a script's text, read by the field's kind ("1,2,3" for a vector,
// a path for a reference, a JSON array for a list). An empty string on success, else why not.
std::string writeFieldText(Component& c, std::string_view name, std::string_view text, const RefResolver& resolver);

}  // namespace vorn
