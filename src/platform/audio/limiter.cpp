#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace vorn::audio {

Limiter::Limiter(int sampleRate, int channels, LimiterSettings settings)
    : s_(settings), channels_(std::max(1, channels)) {
  const float rate = static_cast<float>(std::max(1, sampleRate));
  lookAhead_ = std::max(1, static_cast<int>(s_.lookAheadMs * 0.001f * rate + 0.5f));
  release_ = 1.0f - std::exp(-1.0f / (std::max(0.1f, s_.releaseMs) * 0.001f * rate));
  delay_.assign(static_cast<size_t>(lookAhead_ * channels_), 0.0f);
  need_.assign(static_cast<size_t>(lookAhead_), 1.0f);
}

void Limiter::process(float* samples, int frames) {
  const int L = lookAhead_;
  const size_t ch = static_cast<size_t>(channels_);
  for (int f = 0; f < frames; ++f) {
    float* io = samples + static_cast<size_t>(f) * ch;
    float* slot = &delay_[static_cast<size_t>(head_) * ch];
    const float leaving = need_[static_cast<size_t>(head_)];
    // The oldest delayed frame goes out through `io`; the new one takes its slot.
    float peak = 0;
    for (size_t c = 0; c < ch; ++c) {
      float v = std::isfinite(io[c]) ? io[c] * s_.headroom : 0.0f;
      std::swap(v, slot[c]);
      io[c] = v;
      peak = std::max(peak, std::fabs(slot[c]));
    }
    need_[static_cast<size_t>(head_)] = peak > s_.ceiling ? s_.ceiling / peak : 1.0f;
    // Each frame still in the delay asks for its gain ramped in over the frames before it goes
    // out (j frames from now): the frame going out now gets exactly what it needs.
    float attack = leaving;
    for (int j = 1; j <= L; ++j) {
      const float need = need_[static_cast<size_t>((head_ + j) % L)];
      if (need < 1) attack = std::min(attack, need + (1 - need) * static_cast<float>(j) / static_cast<float>(L + 1));
    }
    head_ = (head_ + 1) % L;
    gain_ = std::min(attack, gain_ + (1 - gain_) * release_);
    for (size_t c = 0; c < ch; ++c) io[c] *= gain_;
  }
}

}  // namespace vorn::audio
