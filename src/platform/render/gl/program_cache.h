// Private to the render/gl module.
// Linked programs kept as the driver's own binaries in a folder (the save folder's
// "gl-programs"), so a later start links each from its binary instead of compiling GLSL. A
// binary is used only if it was made from the same source by the same driver (checked by a hash
// of both) and the driver takes it; anything else falls back to compiling, and the fresh binary
// replaces the stored one. Drivers that offer no binary format make this a no-op.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/gl/gl.h"

namespace vorn::gl {

class ProgramCache {
 public:
  // Needs the GL context current. An empty folder: nothing is kept.
  explicit ProgramCache(std::filesystem::path folder);

  bool enabled() const { return enabled_; }
  // Before linking `program`: asks the driver to keep its binary retrievable.
  void prepare(GLuint program) const;
  // Links `program` from the binary kept for `name` made from `source`; false if there is none
  // that fits (the program is then still unlinked).
  bool load(GLuint program, std::string_view name, std::string_view source) const;
  // Keeps the binary of the linked `program` for `name`. Failing to write is not an error: the
  // next start compiles again.
  void store(GLuint program, std::string_view name, std::string_view source) const;

 private:
  std::filesystem::path fileOf(std::string_view name) const;
  uint64_t keyOf(std::string_view source) const;

  std::filesystem::path folder_;
  std::string driver_;  // renderer and version strings: a new driver makes every binary stale
  bool enabled_ = false;
};

}  // namespace vorn::gl
