// Private to the core module.
// JSON text parsed with the line each object and each key stands on, so that errors in scene
// files can point at the line to fix.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorn::core_detail {

class JsonLines {
 public:
  // The line of the '{' that opens `obj`, or 0 when `obj` is not an object of the document.
  int lineOf(const nlohmann::json& obj) const;
  // The line of `key` inside `obj`, or the object's own line when it has no such key.
  int lineOf(const nlohmann::json& obj, std::string_view key) const;

 private:
  friend class LineTrackingParser;
  // Appended in document order while parsing; looked up only for an error's message.
  struct ObjectLine {
    const nlohmann::json::object_t* object;
    int line;
  };
  struct KeyLine {
    const nlohmann::json::object_t* object;
    const std::string* key;  // the key as stored in the object
    int line;
  };
  std::vector<ObjectLine> objects_;
  std::vector<KeyLine> keys_;
};

// Deeper documents are refused: whatever walks them later (the loader, messages that quote a
// value) may recurse once per level.
inline constexpr size_t kMaxJsonDepth = 200;

struct ParsedJson {
  nlohmann::json root;
  JsonLines lines;
  // Empty on success; else "line L, column C: what is wrong".
  std::string error;
};

ParsedJson parseWithLines(std::string_view text);

}  // namespace vorn::core_detail
