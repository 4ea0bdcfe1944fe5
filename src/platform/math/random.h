// The game's one seedable random source (xoshiro128**-style, reproducible across platforms).
#pragma once
#include <cstdint>

namespace vorn {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);
  uint32_t next();
  // End-exclusive: range(0, 3) gives 0, 1 or 2. Reversed or empty bounds give `a`.
  int range(int a, int b);
  // Both ends included. Reversed bounds are swapped (a value between them either way).
  float range(float a, float b);
  float value();  // 0..1 inclusive

 private:
  uint32_t s_[4];
};

// The process-wide source, seeded by --seed.
Random& gameRandom();
inline int randomRange(int a, int b) { return gameRandom().range(a, b); }
inline float randomRange(float a, float b) { return gameRandom().range(a, b); }

}  // namespace vorn
