// The scene files of data/, carried inside the game (the build embeds them).
#pragma once
#include <span>
#include <string_view>

namespace vorn::content {

struct DataFile {
  const char* path;  // as in the repository, for messages ("src/content/data/scene01.json")
  std::string_view text;
};

std::span<const DataFile> dataFiles();

}  // namespace vorn::content
