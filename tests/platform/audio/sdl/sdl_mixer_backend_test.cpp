// The SDL mixer output on SDL's dummy driver: channels follow the voices the service starts.
#include "platform/audio/sdl/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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

// Twelve loud blows at once through SDL's disk driver: the file holds what a speaker gets.
TEST(SdlMixerRecording, ManyLoudVoicesAtOnceNeverClip) {
  Log::setEcho(false);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vorn_mix_" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  {
    std::string error;
    auto out = audio::makeSdlMixerBackend(&error);
    ASSERT_TRUE(out) << error;
    Mix_QuerySpec(&freq, &format, &channels);
    std::shared_ptr<const AudioClip> blow = synth::tone("blow", {.wave = synth::Wave::Square, .frequency = 90,
                                                                  .duration = 0.4f, .volume = 1.0f});
    for (VoiceId id = 1; id <= 12; ++id) out->start(id, blow, 1.0f, false);
    SDL_Delay(450);
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  ASSERT_EQ(format, AUDIO_F32SYS);  // mixed in floats: the sum itself never saturates
  ASSERT_GT(raw.size(), 4000u * sizeof(float));
  const auto* samples = reinterpret_cast<const float*>(raw.data());
  float peak = 0;
  for (size_t i = 0; i < raw.size() / sizeof(float); ++i) peak = std::max(peak, std::fabs(samples[i]));
  EXPECT_LT(20 * std::log10(peak), -1.0f);  // below -1 dBFS
  EXPECT_GT(20 * std::log10(peak), -6.0f);  // and loud: limited, not turned down
}

}  // namespace
}  // namespace vorn::test
