// AudioClip: 16-bit PCM samples (mono or stereo, interleaved) with a name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorn {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames (one sample per channel each).
  size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  const std::vector<int16_t>& samples() const { return samples_; }

  // Floats in -1..1 (clipped), mono or interleaved.
  static std::shared_ptr<AudioClip> fromFloats(std::string name, int sampleRate, int channels,
                                               const std::vector<float>& samples);
  // A RIFF WAVE file of 8- or 16-bit integer or 32-bit float PCM; nullptr and `error` on failure.
  static std::shared_ptr<AudioClip> loadWav(const std::string& path, std::string* error = nullptr);
  // The clip as a RIFF WAVE file of 16-bit PCM at its own rate (what parseWav reads back).
  std::vector<uint8_t> toWav() const;
  static std::shared_ptr<AudioClip> parseWav(std::string name, const std::vector<uint8_t>& bytes,
                                             std::string* error = nullptr);

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
};

}  // namespace vorn
