/*
 * Checks random draws and number formatting, two subjects that share no state. The random tests
 * use fixed seeds, so a failure repeats on the next run; the format test runs a table of values
 * through three formats.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/format.h"
#include "platform/math/random.h"

namespace vorn {
namespace {

TEST(Random, IntegerRangeIsEndExclusiveAndCoversEveryValue) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // With each draw held to 0..2 above, three distinct values mean that 0, 1 and 2 all came up.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(r.range(5, 5), 5);   // empty range gives a
  EXPECT_EQ(r.range(9, 2), 9);   // reversed gives a
  EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(Random, FloatRangeIncludesBothEndsAndSeedsRepeat) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    float x = a.range(300.0f, 399.0f);
    EXPECT_GE(x, 300.0f);
    EXPECT_LE(x, 399.0f);
    EXPECT_EQ(x, b.range(300.0f, 399.0f));
  }
  Random c(1);
  float lo = 1, hi = 0;
  // About 20 of 200000 even draws fall below 1e-4, so both ends are reached with room to spare.
  for (int i = 0; i < 200000; ++i) {
    float v = c.value();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
}

TEST(Format, NumberFormats) {
  struct Case {
    double v;
    const char *hash, *hash00, *zero;
  } cases[] = {
      {60.0, "60", "60.00", "60"},
      {1000.0 / 60.0, "17", "16.67", "17"},
      {0.25, "", ".25", "0"},
      {4000.0, "4000", "4000.00", "4000"},
      {12.5, "13", "12.50", "13"},      // halves away from zero
      {-2.5, "-3", "-2.50", "-3"},
      {0.0, "", ".00", "0"},
      {0.005, "", ".01", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fmt::hash(c.v), c.hash) << c.v;
    EXPECT_EQ(fmt::hashDot00(c.v), c.hash00) << c.v;
    EXPECT_EQ(fmt::zero(c.v), c.zero) << c.v;
  }
  EXPECT_EQ(fmt::general(1234), "1234");
  // 0.1f widened to double is about 0.1000000015; the extra digits must not show.
  EXPECT_EQ(fmt::general(0.1f), "0.1");
  EXPECT_EQ(fmt::integer(-7), "-7");
  EXPECT_EQ(fmt::vector3(0, -9.81f, 2.5), "(0, -9.81, 2.5)");
}

}  // namespace
}  // namespace vorn
