// SDL's app events, pushed onto SDL's own queue as a phone's SDL sends them, and handled as the
// window loop handles them: will-enter-background stops the game and its sound and writes the
// store through; did-enter-foreground lets them go on; low memory frees what can be reloaded.
#include "app/app_events.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/sdl/sdl_mixer_backend.h"
#include "platform/audio/synth.h"
#include "platform/core/core.h"
#include "platform/engine/app_lifecycle.h"
#include "platform/engine/engine.h"
#include "platform/save/file_alone.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AppEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::setEcho(false);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    EngineSettings settings = engineSettingsForRun(true);
    settings.saveDir = dir.path();
    installEngine(world, settings);
    ASSERT_TRUE(audio::useSdlMixer(world));
    world.createObject("Camera").addComponent<AudioListener>();
    auto& radio = world.createObject("Radio").addComponent<AudioSource>();
    radio.clip = synth::tone("music", {.duration = 5.0f});
    radio.loop = true;
    radio.play();  // long: on the mixer's music stream
    auto& tap = world.createObject("Tap").addComponent<AudioSource>();
    tap.clip = synth::tone("drip", {.duration = 1.0f});
    tap.loop = true;
    tap.play();  // short: on a channel
    world.step(kFrame);
  }
  void TearDown() override {
    world.service<Audio>()->setBackend(nullptr);  // closes the mixer before SDL goes
    SDL_Quit();
  }
  // Pushes an event of `type` and runs SDL's queue through the handler, as the window loop
  // does; how many of the events it took.
  int send(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    int taken = 0;
    while (SDL_PollEvent(&e)) taken += handleAppEvent(world, e) ? 1 : 0;
    return taken;
  }
  std::optional<std::string> moneyInFileAlone() { return testing::textInFileAlone(dir.path(), "money"); }

  testing::TempDir dir;
  World world;
};

TEST_F(AppEventsTest, WillEnterBackgroundPausesTimeAndSoundAndFlushesTheStore) {
  ASSERT_TRUE(SaveStore::get(world).saveText("money", "310"));
  ASSERT_EQ(Mix_Playing(-1), 1);
  ASSERT_TRUE(Mix_PlayingMusic());
  const float gameTime = world.time().time;

  EXPECT_EQ(send(SDL_APP_WILLENTERBACKGROUND), 1);
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_EQ(moneyInFileAlone(), "310");
  EXPECT_EQ(send(SDL_APP_DIDENTERBACKGROUND), 1);
  for (int i = 0; i < 10; ++i) world.step(kFrame);
  EXPECT_EQ(world.time().time, gameTime);

  EXPECT_EQ(send(SDL_APP_WILLENTERFOREGROUND), 1);
  EXPECT_EQ(Mix_Paused(-1), 1);  // not yet: the app is not in front until "did"
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_EQ(send(SDL_APP_DIDENTERFOREGROUND), 1);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(Mix_PlayingMusic());
  for (int i = 0; i < 2; ++i) world.step(kFrame);
  EXPECT_NEAR(world.time().time, gameTime + kFrame, 1e-5f);
}

TEST_F(AppEventsTest, LowMemoryAndTerminatingReachTheLifecycleAndOtherEventsPassThrough) {
  EXPECT_EQ(send(SDL_APP_LOWMEMORY), 1);
  EXPECT_EQ(AppLifecycle::of(world).lowMemoryCount(), 1u);
  ASSERT_TRUE(SaveStore::get(world).saveText("money", "12"));
  EXPECT_EQ(send(SDL_APP_TERMINATING), 1);
  EXPECT_EQ(moneyInFileAlone(), "12");
  for (Uint32 other : {Uint32(SDL_KEYDOWN), Uint32(SDL_FINGERDOWN), Uint32(SDL_USEREVENT)}) EXPECT_EQ(send(other), 0);
  EXPECT_FALSE(AppLifecycle::of(world).inBackground());
}

}  // namespace
}  // namespace vorn
