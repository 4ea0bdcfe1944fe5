// The SDL mixer output on SDL's dummy driver: channels follow the voices the service starts.
#include "platform/audio/sdl/sdl_mixer_backend.h"
#include "platform/audio/sdl/music_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/module.h"
#include "platform/audio/synth.h"
#include "platform/core/core.h"

namespace vorn::test {
namespace {

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::setEcho(false);
  }
};

TEST(SdlMixer, OpensWithNoDriverChosenFallingBackWhenThereIsNoDevice) {
  unsetenv("SDL_AUDIODRIVER");
  Log::setEcho(false);
  std::string error;
  EXPECT_TRUE(audio::makeSdlMixerBackend(&error)) << error;
}

TEST_F(SdlMixerTest, EachVoiceHoldsAChannelUntilStopped) {
  std::string error;
  auto out = audio::makeSdlMixerBackend(&error);
  ASSERT_TRUE(out) << error;
  std::shared_ptr<const AudioClip> tone = synth::tone("tone", {.duration = 2.0f});
  for (VoiceId id = 1; id <= 20; ++id) out->start(id, tone, 0.5f, id == 1);  // more than the first 16 channels
  EXPECT_EQ(Mix_Playing(-1), 20);
  out->stop(1);
  out->stop(2);
  out->stop(99);  // unknown: nothing
  SDL_Delay(60);  // the stopped ones fade out over a few milliseconds
  EXPECT_EQ(Mix_Playing(-1), 18);
  out->setGain(3, 0.25f);
  out->setMasterGain(0.0f);
  out->update();
}

TEST_F(SdlMixerTest, PausingHoldsEveryChannelAndOneStartedMeanwhile) {
  std::string error;
  auto out = audio::makeSdlMixerBackend(&error);
  ASSERT_TRUE(out) << error;
  std::shared_ptr<const AudioClip> tone = synth::tone("tone", {.duration = 2.0f});
  out->start(1, tone, 0.5f, true);
  out->start(2, tone, 0.5f, false);
  out->setPaused(true);
  EXPECT_EQ(Mix_Paused(-1), 2);
  out->start(3, tone, 0.5f, false);
  EXPECT_EQ(Mix_Paused(-1), 3);
  out->setPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(SdlMixerTest, TheWorldsSourcesPlayThroughTheMixer) {
  World world;
  audio::install(world);
  ASSERT_TRUE(audio::useSdlMixer(world));
  EXPECT_STREQ(world.service<Audio>()->backend().name(), "sdl-mixer");
  world.createObject("Camera").addComponent<AudioListener>();
  auto& source = world.createObject("Body").addComponent<AudioSource>();
  source.clip = synth::noiseBurst("whoosh", {.duration = 1.0f});
  source.play();
  source.playOneShot(synth::tone("coin", {.duration = 1.0f}));
  EXPECT_EQ(Mix_Playing(-1), 2);
  source.clip = synth::tone("thud", {.duration = 1.0f});
  source.play();  // the channel's sound is replaced, the one-shot goes on
  SDL_Delay(60);
  EXPECT_EQ(Mix_Playing(-1), 2);
  source.stop();
  SDL_Delay(60);
  for (int i = 0; i < 3; ++i) world.step(0.02f);  // unused clips are let go
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// A long clip goes through the mixer's music stream: no channel, no copy converted whole.
TEST_F(SdlMixerTest, ALongClipStreamsOnItsOwnAndASecondOneAtOnceTakesAChannel) {
  std::string error;
  auto out = audio::makeSdlMixerBackend(&error);
  ASSERT_TRUE(out) << error;
  std::shared_ptr<const AudioClip> music = synth::tone("music", {.duration = 6.0f});
  out->start(1, music, 0.5f, true);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(out->bufferCount(), 0u);
  EXPECT_NEAR(Mix_MusicDuration(nullptr), music->length(), 1e-3);  // read at the clip's own rate
  out->start(2, music, 0.5f, false);  // the stream is taken
  EXPECT_EQ(Mix_Playing(-1), 1);
  out->setPaused(true);
  EXPECT_TRUE(Mix_PausedMusic());
  out->setPaused(false);
  EXPECT_FALSE(Mix_PausedMusic());
  out->stop(1);
  SDL_Delay(60);  // faded out
  out->update();
  EXPECT_FALSE(Mix_PlayingMusic());
  out->start(3, music, 0.5f, false);  // free again
  EXPECT_TRUE(Mix_PlayingMusic());
}

// What a speaker gets: SDL's disk driver writes the mixed output to a file.
struct Recording {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  std::vector<float> samples;  // interleaved
};

Recording record(int ms, const std::function<void(AudioBackend&)>& play) {
  Log::setEcho(false);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vorn_mix_" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Recording r;
  {
    std::string error;
    auto out = audio::makeSdlMixerBackend(&error);
    EXPECT_TRUE(out) << error;
    if (!out) return r;
    Mix_QuerySpec(&r.freq, &r.format, &r.channels);
    play(*out);
    SDL_Delay(static_cast<Uint32>(ms));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  r.samples.resize(raw.size() / sizeof(float));
  std::memcpy(r.samples.data(), raw.data(), r.samples.size() * sizeof(float));
  return r;
}

// A 440 Hz tone made at 22.05 kHz mono, as the device (44.1 kHz stereo) gets it: its pitch from
// the zero crossings over 0.2 s past the attack, its peak, whether both sides are the same.
struct Heard {
  double hz = 0;
  float peak = 0;
  bool sidesAlike = true;
};

Heard hear(float seconds) {
  std::shared_ptr<const AudioClip> tone = synth::tone("tone", {.duration = seconds, .volume = 0.8f});
  Recording r = record(450, [&](AudioBackend& out) { out.start(1, tone, 0.5f, true); });
  Heard h;
  const size_t frames = r.samples.size() / 2, window = static_cast<size_t>(r.freq / 5);
  size_t first = 0;
  while (first < frames && r.samples[first * 2] == 0.0f) ++first;
  first += window / 4;
  if (r.channels != 2 || frames < first + window) return h;
  int crossings = 0;
  for (size_t i = first; i < first + window; ++i) {
    const float l = r.samples[i * 2];
    crossings += (r.samples[(i - 1) * 2] < 0) != (l < 0);
    h.peak = std::max(h.peak, std::fabs(l));
    h.sidesAlike = h.sidesAlike && r.samples[i * 2 + 1] == l;
  }
  h.hz = crossings / 2.0 / 0.2;
  return h;
}

// The music's stream sounds as the same clip would on a channel: same pitch, same loudness.
TEST(SdlMixerRecording, StreamedMusicSoundsAsOnAChannel) {
  const Heard channel = hear(audio::MusicStream::kMinSeconds - 1),
              streamed = hear(audio::MusicStream::kMinSeconds + 1);
  EXPECT_NEAR(channel.hz, 440.0, 10.0);
  EXPECT_NEAR(streamed.hz, 440.0, 10.0);
  EXPECT_GT(channel.peak, 0.1f);
  EXPECT_NEAR(streamed.peak, channel.peak, 0.01f);
  EXPECT_TRUE(channel.sidesAlike);
  EXPECT_TRUE(streamed.sidesAlike);
}

// Twelve loud blows at once.
TEST(SdlMixerRecording, ManyLoudVoicesAtOnceNeverClip) {
  std::shared_ptr<const AudioClip> blow = synth::tone("blow", {.wave = synth::Wave::Square, .frequency = 90,
                                                                .duration = 0.4f, .volume = 1.0f});
  Recording r = record(450, [&](AudioBackend& out) {
    for (VoiceId id = 1; id <= 12; ++id) out.start(id, blow, 1.0f, false);
  });
  const Uint16 format = r.format;
  ASSERT_EQ(format, AUDIO_F32SYS);  // mixed in floats: the sum itself never saturates
  ASSERT_GT(r.samples.size(), 4000u);
  float peak = 0;
  for (float v : r.samples) peak = std::max(peak, std::fabs(v));
  EXPECT_LT(20 * std::log10(peak), -1.0f);  // below -1 dBFS
  EXPECT_GT(20 * std::log10(peak), -6.0f);  // and loud: limited, not turned down
}

}  // namespace
}  // namespace vorn::test
