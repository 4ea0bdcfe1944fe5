// The smaller levels of a texture, made on the CPU: each level half the size of the one above
// (odd sizes round down, never below 1), each texel the rounded average of the 2x2 block above
// it. Drivers that make mipmaps with a draw (a software rasteriser compiles shaders for it) are
// spared that.
#pragma once
#include <cstdint>
#include <vector>

namespace vorn {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

// The level below `rgba` (`width` x `height`, at least 1 x 1, and not both 1), into `out` (its
// storage kept: textures refreshed every few frames re-use it). `rgba` must not be out's own.
void halveLevel(const uint8_t* rgba, int width, int height, MipLevel& out);

}  // namespace vorn
