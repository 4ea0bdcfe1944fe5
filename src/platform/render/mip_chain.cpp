/*
 * Box-filters an RGBA image down by one level, with one output pointer that advances through rows,
 * texels and channels in storage order.
 */
#include "platform/render/mip_chain.h"

#include <algorithm>

namespace vorn {

void halveLevel(const uint8_t* rgba, int width, int height, MipLevel& out) {
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  // A side of one texel stays one: its "block" is the texel itself, twice.
  const int dx = width > 1 ? 1 : 0, dy = height > 1 ? 1 : 0;
  auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                                      static_cast<size_t>(c)]);
  };
  uint8_t* o = out.rgba.data();
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // When a side is odd and above one, its last row or column is not read: width 5 gives 2
      // texels, from columns 0 to 3.
      const int sx = x * 2, sy = y * 2;
      for (int c = 0; c < 4; ++c, ++o)
        *o = static_cast<uint8_t>(
            (at(sx, sy, c) + at(sx + dx, sy, c) + at(sx, sy + dy, c) + at(sx + dx, sy + dy, c) + 2) / 4);
    }
}

}  // namespace vorn
