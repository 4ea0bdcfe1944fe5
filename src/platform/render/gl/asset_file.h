// Private to the render/gl module.
// Whole files the renderer reads (fonts): a path on the desktop, and on a phone (through SDL) a
// path relative to the APK's assets (SDL reads those from the package).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vorn::gl {

// The file's bytes; empty when it cannot be opened or read.
std::optional<std::vector<unsigned char>> readAssetFile(const std::string& path);

}  // namespace vorn::gl
