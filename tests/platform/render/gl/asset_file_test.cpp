// Files read whole through SDL (fonts on the desktop and from a phone's package alike).
#include "platform/render/gl/asset_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/save/temp_dir.h"

namespace vorn::gl {
namespace {

TEST(AssetFile, ReadsEveryByteOfFilesLargerThanOneReadAndNothingOfMissingOnes) {
  vorn::testing::TempDir dir;
  for (size_t size : {size_t{0}, size_t{1}, size_t{64 * 1024}, size_t{200 * 1024 + 7}}) {
    SCOPED_TRACE(size);
    std::vector<unsigned char> bytes(size);
    // The i / 251 term keeps the pattern from repeating every 256 bytes, so a block read twice or
    // out of order shows: byte 0 is 0, byte 65536 is 5.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 31 + i / 251);
    auto path = dir.path() / ("f" + std::to_string(size));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(size));
    // An empty file must give an empty vector, distinct from the nullopt of a missing one.
    EXPECT_EQ(readAssetFile(path.string()), bytes);
  }
  EXPECT_EQ(readAssetFile((dir.path() / "missing.ttf").string()), std::nullopt);
}

}  // namespace
}  // namespace vorn::gl
