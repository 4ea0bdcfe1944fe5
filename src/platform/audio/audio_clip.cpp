/*
 * Builds clips that hold only whole frames, at a positive rate and in one or two channels, so
 * frames() and length() in the header can divide without checks.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace vorn {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)) {
  // Drops a trailing partial frame: 7 samples in stereo become 6.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::fromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  // Scaling by 32767 keeps both ends within 16 bits: -1 becomes -32767, not -32768.
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(pcm));
}

}  // namespace vorn
