// The `ads` script commands, run through the script runner on a world with the ads package as a
// headless run installs it (the house network starts with no fill).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script.h"
#include "platform/ads/ads.h"
#include "platform/core/core.h"

namespace vorn {
namespace {

// Fixture whose show helpers append each ad callback's outcome to one list, so a test can check
// both what was reported and when.
class AdsCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    AdsSettings s = AdsSettings::forRun(true);
    // A one-second load and a five-second video let the scripts below wait two seconds either to
    // stop a video midway or to have the next one loaded.
    s.house.loadSeconds = 1.0;
    s.house.rewardedSeconds = 5.0;
    ads::install(world, s);
    // Frames asked for by a script become world steps here, each a sixtieth of a second.
    ctx.advance = [this](int n) {
      for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
    };
    ads().initialise();
  }
  Ads& ads() { return Ads::get(world); }
  void run(std::string_view text) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ScriptResult r = runScript(ctx, text);
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  }
  void showInterstitial() {
    ads().showInterstitial([this](std::string advertiser) { results.push_back(advertiser); });
  }
  void showRewarded() {
    ads().showRewardedVideo([this](bool completed, std::string advertiser) {
      results.push_back(advertiser + (completed ? " completed" : " not completed"));
    });
  }

  // Declared before ctx because members are initialised in this order and ctx is built from the
  // world.
  World world;
  ScriptContext ctx{world};
  std::vector<std::string> results;
};

TEST_F(AdsCommands, FillSwitchesPerKind) {
  // Three seconds outlast the one-second load, so an unavailable ad here means no fill and not an
  // unfinished load.
  run("seconds 3");
  EXPECT_FALSE(ads().interstitialAvailable()) << "a headless run starts with no fill";
  EXPECT_FALSE(ads().rewardedVideoAvailable());
  run("ads interstitial on");
  EXPECT_TRUE(ads().interstitialAvailable()) << "ready at once";
  EXPECT_FALSE(ads().rewardedVideoAvailable());
  run("ads rewarded on\nads interstitial off");
  EXPECT_FALSE(ads().interstitialAvailable());
  EXPECT_TRUE(ads().rewardedVideoAvailable());
}

TEST_F(AdsCommands, CloseEndsTheAdOnScreenAndItsCallbackComesAtTheNextFrame) {
  run("ads interstitial on\nads rewarded on");
  showInterstitial();
  // The frame count is taken with the ad already up; 30 requested frames must leave it unchanged.
  uint64_t frame = world.time().frameCount;
  run("frames 30");
  EXPECT_EQ(world.time().frameCount, frame) << "the game is held under the ad";
  run("ads close");
  EXPECT_FALSE(ads().covering());
  // Closing takes the ad off the screen but leaves the callback for the next frame, which the
  // script then runs.
  EXPECT_TRUE(results.empty());
  run("frames 1");
  EXPECT_EQ(results, std::vector<std::string>{"House Ads"});

  showRewarded();
  // Two of the video's five seconds have passed, so the callback gets completed as false.
  run("seconds 2\nads close\nframes 1");
  EXPECT_EQ(results.back(), "House Ads not completed") << "closed before its end";
  run("seconds 2");  // reloaded
  showRewarded();
  run("ads complete\nframes 1");
  EXPECT_EQ(results.back(), "House Ads completed");
  EXPECT_EQ(results.size(), 3u);
  // Three ads were shown, but only the second video ran to completion.
  EXPECT_EQ(ads().rewardedCompleted(), 1);
}

TEST_F(AdsCommands, CompleteAlsoClosesAnInterstitial) {
  run("ads interstitial on");
  showInterstitial();
  run("ads complete\nframes 1");
  EXPECT_EQ(results, std::vector<std::string>{"House Ads"});
}

TEST_F(AdsCommands, BadLinesStopTheRunAndSayWhy) {
  struct Case {
    const char* script;
    int line;
    const char* contains;
  } cases[] = {
      {"frames 1\nads close\n", 2, "no ad is on screen"},
      {"ads complete\n", 1, "no ad is on screen"},
      {"ads\n", 1, "ads interstitial|rewarded on|off"},
      {"ads banner on\n", 1, "usage"},
      {"ads interstitial maybe\n", 1, "expected on or off, got 'maybe'"},
      {"ads rewarded\n", 1, "ads interstitial|rewarded on|off"},
      {"ads interstitial on now\n", 1, "ads interstitial|rewarded on|off"},
  };
  for (const Case& c : cases) {
    ScriptResult r = runScript(ctx, c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script;
    EXPECT_NE(r.message.find(c.contains), std::string::npos) << c.script << ": " << r.message;
  }
  // This matters for "ads interstitial on now": the valid words before the extra one must have no
  // effect.
  EXPECT_FALSE(ads().interstitialAvailable()) << "no bad line switched anything on";
}

TEST(AdsCommandsBeforeStart, OnIsReadyAsSoonAsTheNetworkStartsButNotBefore) {
  Log::setEcho(false);
  World world;
  ads::install(world, AdsSettings::forRun(true));
  ScriptContext ctx{world};
  ctx.advance = [&](int n) {
    for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
  };
  // The fill is switched on before the network starts, and two frames pass to show that stepping
  // alone makes nothing ready.
  ASSERT_TRUE(runScript(ctx, "ads rewarded on\nframes 2\n").ok);
  Ads& ads = Ads::get(world);
  EXPECT_FALSE(ads.rewardedVideoAvailable()) << "nothing is ready before initialise";
  ads.initialise();
  EXPECT_TRUE(ads.rewardedVideoAvailable());
  EXPECT_FALSE(ads.interstitialAvailable()) << "the other kind is still off";
}

TEST(AdsCommandsNoHouse, SayTheHouseNetworkIsMissing) {
  Log::setEcho(false);
  World world;
  // Only the house network is turned off, so the command is well formed and fails for want of
  // something to act on.
  AdsSettings s;
  s.houseNetwork = false;
  ads::install(world, s);
  ScriptContext ctx{world};
  ctx.advance = [&](int n) {
    for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
  };
  ScriptResult r = runScript(ctx, "ads interstitial on\n");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("house network is not installed"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace vorn
