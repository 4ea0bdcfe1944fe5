// The haptics service: what reaches the backend, and how requests close together merge.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/haptics/recording_haptics.h"

namespace vorn {
namespace {

// A device that takes nothing (a backend with no pad plugged in).
struct NoDevice : HapticsBackend {
  bool rumble(float, float) override { return false; }
};

struct Rig {
  Rig() {
    haptics::install(world);
    h().setBackend(recorder);
  }
  Haptics& h() { return *world.service<Haptics>(); }
  void wait(float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += 0.01f) world.step(0.01f);
  }
  World world;
  std::shared_ptr<RecordingHaptics> recorder = std::make_shared<RecordingHaptics>();
};

TEST(Haptics, RequestsOfNoStrengthOrLengthNeverReachTheDevice) {
  struct Case {
    float strength, seconds;
    bool played;
    float playedStrength;
  } cases[] = {
      {0.5f, 0.1f, true, 0.5f},   {1.7f, 0.1f, true, 1.0f},         {0, 0.1f, false, 0},
      {-1, 0.1f, false, 0},       {0.5f, 0, false, 0},              {0.5f, -0.2f, false, 0},
      {0.5f, NAN, false, 0},      {NAN, 0.1f, false, 0},
  };
  for (const Case& c : cases) {
    Rig rig;
    EXPECT_EQ(rig.h().rumble(c.strength, c.seconds), c.played) << c.strength << " " << c.seconds;
    ASSERT_EQ(rig.recorder->requests.size(), c.played ? 1u : 0u);
    if (c.played) {
      EXPECT_FLOAT_EQ(rig.recorder->requests[0].strength, c.playedStrength);
    }
  }
}

TEST(Haptics, ARumbleThatAddsNothingToThePlayingOneIsDropped) {
  struct Case {
    const char* what;
    float strength, seconds, after;  // the second request, `after` seconds into a 0.5/0.3 s one
    bool played;
  } cases[] = {
      {"weaker and inside it", 0.3f, 0.1f, 0.05f, false},
      {"as strong and ending with it", 0.5f, 0.25f, 0.05f, false},
      {"stronger", 0.9f, 0.05f, 0.05f, true},
      {"weaker but outlasting it", 0.2f, 0.6f, 0.05f, true},
      {"after it ended", 0.1f, 0.05f, 0.4f, true},
  };
  for (const Case& c : cases) {
    Rig rig;
    ASSERT_TRUE(rig.h().rumble(0.5f, 0.3f));
    rig.wait(c.after);
    EXPECT_EQ(rig.h().rumble(c.strength, c.seconds), c.played) << c.what;
    EXPECT_EQ(rig.recorder->requests.size(), c.played ? 2u : 1u) << c.what;
  }
}

TEST(Haptics, ManyBlowsInOneFrameRumbleOnce) {
  Rig rig;
  for (int i = 0; i < 10; ++i) rig.h().rumble(0.45f, 0.07f);
  EXPECT_EQ(rig.recorder->requests.size(), 1u);
}

TEST(Haptics, NothingToRumbleWithIsQuiet) {
  World world;
  haptics::install(world);
  Haptics& h = *world.service<Haptics>();
  EXPECT_FALSE(h.rumble(1, 0.5f));  // no backend at all
  h.setBackend(std::make_shared<NoDevice>());
  EXPECT_FALSE(h.rumble(1, 0.5f));
  // A device that refused does not count as playing: the next one plugged in gets the next rumble.
  auto recorder = std::make_shared<RecordingHaptics>();
  h.setBackend(recorder);
  EXPECT_TRUE(h.rumble(0.2f, 0.1f));
}

}  // namespace
}  // namespace vorn
