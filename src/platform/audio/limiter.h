// The output stage of the mix: a fixed headroom gain, then a look-ahead peak limiter, so that
// however many sounds play at once the output never passes its ceiling (no clipping). The gain
// dips in over the look-ahead before a peak, linearly, and recovers over the release time.
#pragma once
#include <vector>

namespace vorn::audio {

struct LimiterSettings {
  float headroom = 0.7f;      // gain on the mix before limiting (-3 dB)
  float ceiling = 0.84f;      // the output's peak limit (-1.5 dBFS)
  float lookAheadMs = 2.0f;   // the delay the limiter adds
  float releaseMs = 150.0f;   // time constant of the gain's return to 1
};

class Limiter {
 public:
  Limiter(int sampleRate, int channels, LimiterSettings settings = {});
  // Limits `frames` interleaved frames in place. Not-a-number samples become silence.
  void process(float* samples, int frames);
  // The gain applied to the last frame out (1: untouched).
  float gain() const { return gain_; }
  int latencyFrames() const { return lookAhead_; }
  int channels() const { return channels_; }

 private:
  LimiterSettings s_;
  int channels_;
  int lookAhead_;
  float release_;              // per-frame share of the way back to 1
  std::vector<float> delay_;   // look-ahead frames, interleaved, as a ring
  std::vector<float> need_;    // the gain each delayed frame needs, same ring
  int head_ = 0;               // ring slot of the oldest frame
  float gain_ = 1;
};

}  // namespace vorn::audio
