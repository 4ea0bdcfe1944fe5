// A world with the save store (in a temp folder) and the ads package, stepped as the app does;
// while an ad covers the screen the world holds its frames and only the ad's clock runs.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/ads.h"
#include "platform/ads/house_network.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn::testing {

constexpr float kFrame = 1.0f / 60.0f;

// One launch of the game: its own world, store and ads package over a shared folder.
struct Launch {
  explicit Launch(const std::filesystem::path& dir, AdsSettings settings) {
    save::install(world);
    SaveStore::get(world).open(dir);
    ads::install(world, settings);
  }
  Ads& ads() { return Ads::get(world); }
  HouseNetwork& house() { return *ads().house(); }
  // Frames as the app runs them.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

  World world;
};

class AdsTest : public ::testing::Test {
 protected:
  static AdsSettings settings() {
    AdsSettings s;
    s.house.loadSeconds = 1.0;
    s.house.rewardedSeconds = 5.0;
    return s;
  }
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    launch = std::make_unique<Launch>(dir.path(), settings());
  }
  // Closes this launch and starts the game again on the same saved files.
  void restart() {
    launch.reset();
    launch = std::make_unique<Launch>(dir.path(), settings());
  }
  Ads& ads() { return launch->ads(); }
  HouseNetwork& house() { return launch->house(); }
  void frames(int n) { launch->frames(n); }
  void seconds(float s) { launch->seconds(s); }
  void initialiseAndLoad() {
    ads().initialise();
    seconds(1.1f);
  }

  TempDir dir;
  std::unique_ptr<Launch> launch;
};

}  // namespace vorn::testing
