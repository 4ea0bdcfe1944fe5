// The mix's output stage: headroom, then a look-ahead limiter that keeps every sample under
// its ceiling however loud the sum, leaves quiet sound untouched and moves its gain smoothly.
#include "platform/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vorn::audio {
namespace {

constexpr int kRate = 44100;

// Stereo frames of `voices` sines of amplitude `amp` each, in phase (the worst case).
std::vector<float> sines(int frames, int voices, float amp, float hz = 220) {
  std::vector<float> v(static_cast<size_t>(frames) * 2);
  for (int f = 0; f < frames; ++f) {
    float s = static_cast<float>(voices) * amp * std::sin(2 * 3.14159265f * hz * static_cast<float>(f) / kRate);
    v[static_cast<size_t>(f) * 2] = v[static_cast<size_t>(f) * 2 + 1] = s;
  }
  return v;
}

float peakOf(const std::vector<float>& v) {
  float p = 0;
  for (float s : v) p = std::max(p, std::fabs(s));
  return p;
}

TEST(Limiter, NothingGetsPastTheCeilingHoweverLoudTheMix) {
  struct Case {
    const char* what;
    std::vector<float> mix;
  } cases[] = {
      {"eight blows in phase", sines(kRate / 2, 8, 1.0f)},
      {"a lone spike", [] {
         auto v = sines(4000, 1, 0.1f);
         v[2001] = v[2000] = 40.0f;
         return v;
       }()},
      {"a square wave at full scale", [] {
         std::vector<float> v(8000);
         for (size_t i = 0; i < v.size(); ++i) v[i] = (i / 100) % 2 ? 3.0f : -3.0f;
         return v;
       }()},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    LimiterSettings s;
    Limiter limiter(kRate, 2, s);
    // Buffers of odd sizes, as the device asks for them.
    for (size_t at = 0, n = 1; at < c.mix.size() / 2; at += n, n = n * 3 % 1000 + 1)
      limiter.process(&c.mix[at * 2], static_cast<int>(std::min(n, c.mix.size() / 2 - at)));
    EXPECT_LE(peakOf(c.mix), s.ceiling + 1e-6f);
    EXPECT_GT(peakOf(c.mix), 0.5f * s.ceiling);  // limited, not silenced
  }
}

TEST(Limiter, QuietSoundOnlyTakesTheHeadroomAndTheDelay) {
  LimiterSettings s;
  Limiter limiter(kRate, 2, s);
  std::vector<float> in = sines(4000, 1, 0.9f);  // 0.63 after the headroom: under the ceiling
  std::vector<float> out = in;
  limiter.process(out.data(), 4000);
  const size_t d = static_cast<size_t>(limiter.latencyFrames()) * 2;
  for (size_t i = d; i < out.size(); ++i) ASSERT_NEAR(out[i], in[i - d] * s.headroom, 1e-6f) << i;
  EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(Limiter, GainDipsInBeforeAPeakAndComesBackSmoothly) {
  LimiterSettings s;
  Limiter limiter(kRate, 1, s);
  std::vector<float> gains;
  auto run = [&](float sample, int frames) {
    for (int i = 0; i < frames; ++i) {
      float v = sample;
      limiter.process(&v, 1);
      gains.push_back(limiter.gain());
    }
  };
  run(0.1f, 1000);
  run(10.0f, 1);  // one huge sample
  run(0.1f, kRate);
  const float floor = *std::min_element(gains.begin(), gains.end());
  EXPECT_NEAR(floor, s.ceiling / (10.0f * s.headroom), 1e-4f);
  float biggestFall = 0;
  for (size_t i = 1; i < gains.size(); ++i) biggestFall = std::max(biggestFall, gains[i - 1] - gains[i]);
  EXPECT_LE(biggestFall, 1.0f / static_cast<float>(limiter.latencyFrames()) + 1e-4f);  // a ramp, not a step
  EXPECT_GT(gains.back(), 0.99f);  // recovered within a second
  // Garbage in is silence out, and harms nothing after it.
  float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  limiter.process(bad, 2);
  std::vector<float> after(200, 0.1f);
  limiter.process(after.data(), 200);
  for (float v : after) ASSERT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace vorn::audio
