// A long clip (the music) played through the mixer's one music stream. SDL_mixer reads the
// clip's own 16-bit samples, as a WAV file held in memory, and converts them to the device's rate
// and format a buffer at a time, where a channel would need the whole clip converted up front
// (20 seconds of 22.05 kHz mono music become 6.8 MB of 44.1 kHz stereo floats).
#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"

namespace vorn::audio {

class MusicStream {
 public:
  // Clips this long or longer are worth streaming.
  static constexpr float kMinSeconds = 5.0f;

  MusicStream() = default;
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;
  ~MusicStream();

  // True when no voice holds the stream (what a stopped voice left may still be fading out).
  bool idle() const { return voice_ == 0; }
  bool owns(VoiceId id) const { return id != 0 && voice_ == id; }
  // Starts `clip` on the stream for voice `id`, replacing what was left; false when the mixer
  // cannot play it (the caller then plays it on a channel).
  bool start(VoiceId id, const AudioClip& clip, float gain, bool loop, bool paused);
  // Fades out like a channel's stop; the stream is idle at once.
  void stop(int fadeMs);
  void setGain(float gain);
  void setMasterGain(float gain);
  void setPaused(bool paused);
  // Lets go of a stream that has ended or faded out.
  void update();
  // Stops at once and lets go.
  void halt();

 private:
  void applyVolume();

  VoiceId voice_ = 0;
  float gain_ = 1, master_ = 1;
  std::vector<uint8_t> wav_;  // what the stream reads, for as long as it plays
  Mix_Music* music_ = nullptr;
};

}  // namespace vorn::audio
