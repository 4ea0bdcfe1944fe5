// What a fresh store finds in a copy of a store folder's file alone, without the write-ahead log
// beside it: what a backup or a device transfer that copies only the file would keep.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn::testing {

inline std::optional<std::string> textInFileAlone(const std::filesystem::path& dir, std::string_view key) {
  TempDir copy;
  std::filesystem::copy_file(dir / SaveStore::kFileName, copy.path() / SaveStore::kFileName);
  SaveStore store;
  store.open(copy.path());
  return store.loadText(key);
}

}  // namespace vorn::testing
