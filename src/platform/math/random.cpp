/*
 * Expands a 64-bit seed into four state words and steps them with shifts, rotations and xors; the
 * range and float helpers scale that output.
 */
#include "platform/math/random.h"

#include <utility>

namespace vorn {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::setSeed(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = splitmix(x), b = splitmix(x);
  s_[0] = uint32_t(a);
  s_[1] = uint32_t(a >> 32);
  s_[2] = uint32_t(b);
  s_[3] = uint32_t(b >> 32);
  // An all-zero state would only ever produce zeros.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::next() {
  uint32_t result = rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Widened first, since b - a can overflow int. With span 3, a raw 0x80000000 gives r = 1.
  uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  // Lemire's multiply-shift: unbiased enough for game use, no modulo bias past 2^-32.
  uint64_t r = (uint64_t(next()) * span) >> 32;
  return int(int64_t(a) + int64_t(r));
}

// 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1.0 reachable.
float Random::value() { return float(next() >> 8) / float((1u << 24) - 1); }

float Random::range(float a, float b) {
  if (b < a) std::swap(a, b);
  return a + (b - a) * value();
}

Random& gameRandom() {
  static Random r(1);
  return r;
}

}  // namespace vorn
