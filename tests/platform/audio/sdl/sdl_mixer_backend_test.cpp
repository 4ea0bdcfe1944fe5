// The SDL mixer output on SDL's dummy driver: channels follow the voices the service starts.
#include "platform/audio/sdl/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace vorn::test
