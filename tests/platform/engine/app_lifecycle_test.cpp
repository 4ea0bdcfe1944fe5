// The app sent to the background and brought back, on a world with every engine module: the
// game stands still, sound stops where it is, held fingers and keys are let go, the store file
// alone holds every save; back in front, the time spent away is never played.
#include "platform/engine/app_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/core.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/save/file_alone.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

constexpr float kFrame = 0.1f;

class AppLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    EngineSettings settings = engineSettingsForRun(true);
    settings.saveDir = dir.path();
    installEngine(world, settings);
    world.createObject("Camera").addComponent<AudioListener>();
    music = &world.createObject("Radio").addComponent<AudioSource>();
    music->clip = std::make_shared<AudioClip>("music", 1000, 1, std::vector<int16_t>(10000, 0));
    music->loop = true;
    music->play();
    step(2);
  }
  void step(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  std::optional<std::string> moneyInFileAlone() { return testing::textInFileAlone(dir.path(), "money"); }

  testing::TempDir dir;
  World world;
  AudioSource* music = nullptr;
};

TEST_F(AppLifecycleTest, InTheBackgroundTimeAndSoundStandStillAndTheStoreIsWrittenThrough) {
  AppLifecycle& life = AppLifecycle::of(world);
  Audio& audio = *world.service<Audio>();
  ASSERT_TRUE(SaveStore::get(world).saveText("money", "42"));
  const float gameTime = world.time().time, soundTime = music->time();

  life.enterBackground();
  EXPECT_TRUE(life.inBackground());
  EXPECT_TRUE(audio.paused());
  EXPECT_EQ(moneyInFileAlone(), "42");
  step(5);
  EXPECT_EQ(world.time().time, gameTime);
  EXPECT_EQ(music->time(), soundTime);

  life.enterForeground();
  EXPECT_FALSE(audio.paused());
  step(1);  // the frame that spans the time away is held
  EXPECT_EQ(world.time().time, gameTime);
  step(1);
  EXPECT_NEAR(world.time().time, gameTime + kFrame, 1e-5f);
  EXPECT_NEAR(music->time(), soundTime + kFrame, 1e-4f);
}

TEST_F(AppLifecycleTest, FingersAndKeysHeldWhenTheAppLeavesAreLetGo) {
  Input& input = *world.service<Input>();
  input.injectTouch(0, PointerAction::Down, Vec2(100, 100));
  input.injectKey("W", true);
  step(1);
  ASSERT_EQ(input.touchCount(), 1);
  ASSERT_TRUE(input.key("W"));

  AppLifecycle::of(world).enterBackground();
  AppLifecycle::of(world).enterForeground();
  step(2);  // the held frame, then the one that sees the finger lift
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_NE(input.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_FALSE(input.key("W"));
  step(1);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(AppLifecycleTest, RepeatedEventsActOnceAndAnAdStillHoldsTheSoundAfterwards) {
  AppLifecycle& life = AppLifecycle::of(world);
  Audio& audio = *world.service<Audio>();
  life.enterForeground();  // already in front: nothing to resume, no frame held
  const float before = world.time().time;
  step(1);
  EXPECT_GT(world.time().time, before);

  audio.setPaused("ad", true);
  life.enterBackground();
  life.enterBackground();
  life.enterForeground();
  life.enterForeground();
  EXPECT_TRUE(audio.paused());  // the ad's own pause is not the lifecycle's to lift
  audio.setPaused("ad", false);
  EXPECT_FALSE(audio.paused());
}

TEST_F(AppLifecycleTest, LowMemoryAndTerminatingLeaveTheGameGoing) {
  AppLifecycle& life = AppLifecycle::of(world);
  ASSERT_TRUE(SaveStore::get(world).saveText("money", "7"));
  life.lowMemory();
  EXPECT_EQ(life.lowMemoryCount(), 1u);
  EXPECT_EQ(SaveStore::get(world).loadText("money"), "7");  // the store reads back from its file
  life.terminating();
  EXPECT_EQ(moneyInFileAlone(), "7");
  const float before = world.time().time;
  step(1);
  EXPECT_GT(world.time().time, before);
}

}  // namespace
}  // namespace vorn
