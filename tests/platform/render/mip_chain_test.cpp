// The CPU mip chain: sizes halve down to 1 x 1 the way GL counts levels, and each texel is its
// block's average, sides of one texel included.
#include "platform/render/mip_chain.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorn {
namespace {

// A texture whose red is the texel's x, green its y, blue 10 x + y, alpha the same everywhere.
std::vector<uint8_t> ramp(int w, int h) {
  std::vector<uint8_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px.insert(px.end(), {uint8_t(x), uint8_t(y), uint8_t(10 * x + y), 200});
  return px;
}

TEST(MipChain, LevelsHalveDownToOneTexelAndAverageTheirBlocks) {
  struct Case {
    int w, h;
    int expectW, expectH;
    // The first texel of the level below and the last one.
    uint8_t first[4], last[4];
  };
  const Case cases[] = {
      // Even: each texel is the rounded mean of a 2x2 block ((0+1+0+1)/4 = 0.5 -> 1).
      {4, 4, 2, 2, {1, 1, 6, 200}, {3, 3, 28, 200}},
      // Odd sizes round down; the last row and column are left out, as GL's sizes say.
      {5, 3, 2, 1, {1, 1, 6, 200}, {3, 1, 26, 200}},
      // A side of one texel stays one: only the other side is averaged.
      {1, 8, 1, 4, {0, 1, 1, 200}, {0, 7, 7, 200}},
      {8, 1, 4, 1, {1, 0, 5, 200}, {7, 0, 65, 200}},
      {2, 2, 1, 1, {1, 1, 6, 200}, {1, 1, 6, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    std::vector<uint8_t> px = ramp(c.w, c.h);
    MipLevel m;
    halveLevel(px.data(), c.w, c.h, m);
    ASSERT_EQ(m.width, c.expectW);
    ASSERT_EQ(m.height, c.expectH);
    ASSERT_EQ(m.rgba.size(), size_t(c.expectW * c.expectH * 4));
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(m.rgba[size_t(k)], c.first[k]) << "first texel, channel " << k;
      EXPECT_EQ(m.rgba[m.rgba.size() - 4 + size_t(k)], c.last[k]) << "last texel, channel " << k;
    }
  }
}

TEST(MipChain, AChainOfAnySizeEndsAtOneByOneAfterGlsLevelCount) {
  for (auto [w, h, levels] : {std::tuple{256, 256, 9}, {300, 17, 9}, {1, 1, 1}, {64, 2, 7}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::vector<uint8_t> px = ramp(w, h);
    int count = 1;
    MipLevel m{w, h, px};
    while (m.width > 1 || m.height > 1) {
      MipLevel below;
      halveLevel(m.rgba.data(), m.width, m.height, below);
      m = std::move(below);
      ++count;
    }
    EXPECT_EQ(count, levels);  // 1 + floor(log2(max(w, h)))
  }
}

}  // namespace
}  // namespace vorn
